/*
 * Appends JSON tokens straight to a string held by reference, so that string must outlive the
 * writer. One flag, afterElement_, replaces a stack of open containers: a finished value or
 * container sets it, and separate, which runs before the next name, value or opening bracket,
 * turns it into a comma and clears it. Nesting is not checked, so begin and end calls must match.
 * The static functions need no writer and hold the number formatting and string escaping.
 */
#include "platform/json/JsonText.h"

#include <charconv>
#include <cmath>

#include "platform/text/Utf8.h"

namespace slime {

void JsonText::separate() {
    if (afterElement_) out_.push_back(',');
    afterElement_ = false;
}

JsonText& JsonText::open(char bracket) {
    separate();
    out_.push_back(bracket);
    return *this;
}

// No separate here, since a comma before a closing bracket is invalid JSON. Setting the flag also
// covers an empty container, so whatever follows [] still gets its comma.
JsonText& JsonText::close(char bracket) {
    out_.push_back(bracket);
    afterElement_ = true;
    return *this;
}

JsonText& JsonText::beginObject() { return open('{'); }

JsonText& JsonText::endObject() { return close('}'); }

JsonText& JsonText::beginArray() { return open('['); }

JsonText& JsonText::endArray() { return close(']'); }

// separate leaves the flag false and nothing here sets it again, so the value after the colon gets
// no comma.
JsonText& JsonText::name(std::string_view name) {
    separate();
    appendString(out_, name);
    out_.push_back(':');
    return *this;
}

JsonText& JsonText::integer(std::int64_t value) {
    separate();
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out_.append(buffer, result.ptr);
    afterElement_ = true;
    return *this;
}

JsonText& JsonText::number(double value) {
    separate();
    if (!appendNumber(out_, value)) out_.append("null");
    afterElement_ = true;
    return *this;
}

JsonText& JsonText::numberText(std::string_view text) { return raw(text); }

JsonText& JsonText::boolean(bool value) { return raw(value ? "true" : "false"); }

JsonText& JsonText::string(std::string_view text) {
    separate();
    appendString(out_, text);
    afterElement_ = true;
    return *this;
}

JsonText& JsonText::raw(std::string_view json) {
    separate();
    out_.append(json);
    afterElement_ = true;
    return *this;
}

bool JsonText::appendNumber(std::string& out, double value) {
    if (!std::isfinite(value)) return false;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
    return true;
}

void JsonText::appendString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    // Start of the run not copied yet. For a, newline, b the newline at 1 flushes "a" and moves
    // this to 2; the flush after the loop adds "b".
    std::size_t plainFrom = 0;
    // Runs of bytes that need no escape are appended whole.
    const auto flushPlain = [&](std::size_t upTo) {
        out.append(text.substr(plainFrom, upTo - plainFrom));
    };
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte >= 0x80) {
            const std::size_t length = validUtf8Length(text, at);
            if (length != 0) {
                at += length;
                continue;
            }
            flushPlain(at);
            appendUtf8(out, U'\uFFFD');
            // Steps over one byte only, so a valid sequence starting right after the bad byte is
            // still kept.
            plainFrom = ++at;
            continue;
        }
        if (byte >= 0x20 && byte != '"' && byte != '\\') {
            ++at;
            continue;
        }
        flushPlain(at);
        plainFrom = ++at;
        // Characters with a one-letter escape and their letters, pairwise.
        constexpr std::string_view kCharacters = "\"\\\b\f\n\r\t";
        constexpr std::string_view kLetters = "\"\\bfnrt";
        const std::size_t index = kCharacters.find(static_cast<char>(byte));
        if (index != std::string_view::npos) {
            out.push_back('\\');
            out.push_back(kLetters[index]);
        } else {
            out.append("\\u00");
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0x0F]);
        }
    }
    flushPlain(text.size());
    out.push_back('"');
}

}  // namespace slime
