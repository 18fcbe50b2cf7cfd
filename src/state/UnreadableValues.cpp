/*
 * Copies the text of a value that failed to parse to the first side key that is free or already
 * holds the same text. While a Notes object lives, keep() is a dry run that records one failure in
 * the innermost of them.
 */
#include "state/UnreadableValues.h"

#include <charconv>
#include <iostream>

#include "platform/store/PrefsStore.h"
#include "platform/text/OneLineText.h"

namespace slime {

namespace {

// The innermost living Notes, or null when keep() is to write and report.
UnreadableValues::Notes* noting = nullptr;

}  // namespace

UnreadableValues::Notes::Notes() : outer_(noting) { noting = this; }

// Puts the enclosing Notes back, so nested ones must end in reverse order of their creation.
UnreadableValues::Notes::~Notes() { noting = outer_; }

std::string UnreadableValues::sideKey(const std::string& key, int number) {
    std::string side = "unreadable." + key;
    if (number > 1) {
        side += "." + std::to_string(number);
    }
    return side;
}

void UnreadableValues::keep(const std::string& key, const std::string& why,
                            const std::string& fallback) {
    if (noting != nullptr) {
        if (!noting->first_) noting->first_ = Notes::Note{key, why};
        return;
    }
    PrefsStore& store = PrefsStore::current();
    // The key must still hold the original value here; once the fallback is saved under it, that
    // would be kept instead.
    const std::string raw = rawText(key);
    std::string side;
    // With other texts under "unreadable.k" and "unreadable.k.2", the third pass writes
    // "unreadable.k.3".
    for (int number = 1;; ++number) {
        side = sideKey(key, number);
        if (!store.hasKey(side)) {
            store.setString(side, raw);
            break;
        }
        // The same text kept by an earlier start (no save came in between): keep it once.
        if (store.kindOf(side) == PrefsKind::Text && store.getString(side) == raw) {
            break;
        }
    }
    std::cerr << "slime: saved value " << oneLineQuoted(key) << " could not be read ("
              << oneLine(why) << "); using " << oneLine(fallback)
              << ", the stored text is kept under " << oneLineQuoted(side) << "\n";
}

std::string UnreadableValues::rawText(const std::string& key) {
    const PrefsStore& store = PrefsStore::current();
    switch (store.kindOf(key).value_or(PrefsKind::Text)) {
        case PrefsKind::Int:
            return std::to_string(store.getInt(key));
        case PrefsKind::Float: {
            char digits[32];
            // to_chars writes the shortest digits that read back as the same float and adds no
            // terminating zero, hence the end pointer.
            const auto end = std::to_chars(digits, digits + sizeof digits, store.getFloat(key)).ptr;
            return std::string(digits, end);
        }
        case PrefsKind::Text:
            break;
    }
    return store.getString(key);
}

}  // namespace slime
