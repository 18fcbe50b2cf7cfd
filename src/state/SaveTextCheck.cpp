/*
 * Tries a save text out before it replaces the save: the values go into a scratch store in memory,
 * the game's own start reads run against it, and the first complaint refuses the text. Those reads
 * take their store from PrefsStore::current(), so the scratch store stands in for it while they
 * run. Reads handed to setReads run last, and count only if set before the check.
 */
#include "state/SaveTextCheck.h"

#include <optional>
#include <utility>

#include "platform/store/MemoryPrefsStore.h"
#include "platform/text/OneLineText.h"
#include "state/SaveClock.h"
#include "state/SavedData.h"
#include "state/Settings.h"
#include "state/UnreadableValues.h"

namespace slime {

namespace {

std::vector<SaveTextCheck::Read>& registered() {
    static std::vector<SaveTextCheck::Read> reads;
    return reads;
}

// Puts the store the game reads from back however the look ends.
class LookAt {
public:
    // Keeps a reference, so the previous store must outlive this object.
    explicit LookAt(PrefsStore& store) : previous_(PrefsStore::current()) {
        PrefsStore::setCurrent(&store);
    }
    ~LookAt() { PrefsStore::setCurrent(&previous_); }
    LookAt(const LookAt&) = delete;
    LookAt& operator=(const LookAt&) = delete;

private:
    PrefsStore& previous_;
};

// The first value that the game's load could not read.
std::optional<UnreadableValues::Notes::Note> unreadableIn(const SaveText::Values& values) {
    MemoryPrefsStore scratch;
    for (const auto& [key, value] : values) {
        if (const int* whole = std::get_if<int>(&value)) {
            scratch.setInt(key, *whole);
        } else if (const float* real = std::get_if<float>(&value)) {
            scratch.setFloat(key, *real);
        } else {
            scratch.setString(key, std::get<std::string>(value));
        }
    }
    // Declared after scratch and so destroyed before it: the current store is switched back while
    // scratch still exists.
    const LookAt look(scratch);
    // Has to exist before the reads start, since first() answers from what they report.
    const UnreadableValues::Notes notes;
    (void)SavedData::read();
    (void)SavedData::giftGiven();
    (void)SaveClock::awaySince();
    Settings::lookOver();
    for (const SaveTextCheck::Read read : registered()) read();
    return notes.first();
}

}  // namespace

std::variant<SaveText::Values, std::string> SaveTextCheck::read(std::string_view text) {
    auto read = SaveText::read(text);
    const auto* values = std::get_if<SaveText::Values>(&read);
    // The parse failed, so the variant already holds the reason and goes back unchanged.
    if (values == nullptr) return read;
    // Sound as a text, but it would leave a game with nothing.
    if (values->empty()) return std::string("the save text holds no key");
    if (auto unreadable = unreadableIn(*values)) {
        return "the save text's value of " + oneLineQuoted(unreadable->key) +
               " cannot be read by the game (" + unreadable->why + ")";
    }
    return read;
}

// Replaces the whole list rather than adding to it; an empty vector clears it.
void SaveTextCheck::setReads(std::vector<Read> reads) { registered() = std::move(reads); }

}  // namespace slime
