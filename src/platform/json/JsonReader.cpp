/*
 * Parses a whole JSON text into a JsonValue by recursive descent, or describes where and why it
 * stopped. The read methods share one position, at_: each starts on the first character of its own
 * piece and, on success, leaves at_ just behind it. On a fault, fail() records the message and
 * position, and the false it returns travels up through every caller to readDocument(), which
 * words the error.
 */
#include "platform/json/JsonReader.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/json/JsonNumberSyntax.h"
#include "platform/text/Utf8.h"

// A small recursive-descent reader straight into JsonValue rather than rapidjson: we need our
// own DOM anyway (exact number text, ordered members), so a direct reader avoids building a
// second tree, and it gives a hard depth limit and byte-exact error positions in few lines.

namespace slime {

class JsonTextReader {
public:
    explicit JsonTextReader(std::string_view text) : text_(text) {}

    std::optional<JsonValue> readDocument(std::string* error) {
        JsonValue value;
        skipWhitespace();
        if (readValue(value, 0)) {
            skipWhitespace();
            // A complete value is not enough: "012" reads as 0 and then fails here, at byte 1.
            if (at_ == text_.size()) return value;
            fail("unexpected text after the JSON value");
        }
        // Written only on failure; after a success the caller's string is as it was.
        if (error != nullptr) *error = describeFault();
        return std::nullopt;
    }

private:
    // `depth` counts the containers around this value. Whitespace must already be skipped, as any
    // character not listed here is tried as a number.
    bool readValue(JsonValue& out, int depth) {
        if (at_ >= text_.size()) return fail("unexpected end of text, expected a value");
        switch (text_[at_]) {
            case '{':
                return readObject(out, depth);
            case '[':
                return readArray(out, depth);
            case '"':
                // Filled in place, so a fault can leave a partial value in `out`; readDocument()
                // then drops the whole tree.
                return readString(out.storage_.emplace<std::string>());
            case 't':
                return readLiteral("true", JsonValue::boolean(true), out);
            case 'f':
                return readLiteral("false", JsonValue::boolean(false), out);
            case 'n':
                return readLiteral("null", JsonValue(), out);
            default:
                return readNumber(out);
        }
    }

    bool readObject(JsonValue& out, int depth) {
        // Checked before at_ moves, so the fault points at the bracket. Depth starts at 0, so
        // kJsonMaxDepth containers may nest and the next one is refused, which bounds the
        // recursion.
        if (depth >= kJsonMaxDepth) return failTooDeep();
        ++at_;
        std::vector<JsonValue::Member> members;
        skipWhitespace();
        // The empty object is settled before the loop, because after a comma a name is required:
        // {"a":1,} fails with "expected a member name".
        if (consume('}')) {
            out = JsonValue::object();
            return true;
        }
        while (true) {
            skipWhitespace();
            if (at_ >= text_.size() || text_[at_] != '"') return fail("expected a member name");
            // The reference stays valid through the nested read, which fills vectors of its own.
            // Repeated names are appended like any others.
            JsonValue::Member& member = members.emplace_back();
            if (!readString(member.first)) return false;
            skipWhitespace();
            if (!consume(':')) return fail("expected ':' after the member name");
            skipWhitespace();
            if (!readValue(member.second, depth + 1)) return false;
            skipWhitespace();
            if (consume('}')) break;
            if (!consume(',')) return fail("expected ',' or '}' in the object");
        }
        out = JsonValue::object(std::move(members));
        return true;
    }

    bool readArray(JsonValue& out, int depth) {
        if (depth >= kJsonMaxDepth) return failTooDeep();
        ++at_;
        // Elements are built directly inside `out`, so nothing may assign to `out` until the array
        // is finished.
        auto& elements = out.storage_.emplace<std::vector<JsonValue>>();
        skipWhitespace();
        if (consume(']')) return true;
        while (true) {
            skipWhitespace();
            // A ']' after a comma lands here and is refused as a value, so [1,] fails.
            if (!readValue(elements.emplace_back(), depth + 1)) return false;
            skipWhitespace();
            if (consume(']')) return true;
            if (!consume(',')) return fail("expected ',' or ']' in the array");
        }
    }

    // Starts on the opening quote and appends the decoded characters to `out`, which both callers
    // pass in empty.
    bool readString(std::string& out) {
        ++at_;  // the opening quote
        while (true) {
            if (at_ >= text_.size()) return fail("unterminated string");
            const auto byte = static_cast<unsigned char>(text_[at_]);
            if (byte == '"') {
                ++at_;
                return true;
            }
            if (byte == '\\') {
                if (!readEscape(out)) return false;
            } else if (byte < 0x20) {
                return fail("control character in a string");
            } else {
                // Copies one whole character at a time, so at_ is on a lead byte at each turn of
                // the loop.
                const std::size_t length = validUtf8Length(text_, at_);
                if (length == 0) return fail("invalid UTF-8 in a string");
                out.append(text_.substr(at_, length));
                at_ += length;
            }
        }
    }

    bool readEscape(std::string& out) {
        ++at_;  // the backslash
        if (at_ >= text_.size()) return fail("unterminated string");
        if (text_[at_] == 'u') return readUnicodeEscape(out);
        // The one-letter escapes and the characters they stand for, pairwise.
        constexpr std::string_view kLetters = "\"\\/bfnrt";
        constexpr std::string_view kCharacters = "\"\\/\b\f\n\r\t";
        // The index links the two strings: 'n' is at 5 in kLetters, and kCharacters[5] is the line
        // feed. Their order must stay in step.
        const std::size_t index = kLetters.find(text_[at_]);
        if (index == std::string_view::npos) return fail("unknown escape in a string");
        out.push_back(kCharacters[index]);
        ++at_;
        return true;
    }

    // At the 'u' of \uXXXX; a high surrogate must be followed by \u and a low surrogate.
    bool readUnicodeEscape(std::string& out) {
        // The backslash. readHex4() moves at_ past the digits, so the surrogate faults set it back
        // here to point at the escape.
        const std::size_t escapeStart = at_ - 1;
        std::uint32_t unit = 0;
        if (!readHex4(unit)) return false;
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
            at_ = escapeStart;
            return fail("low surrogate without a high surrogate");
        }
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            std::uint32_t low = 0;
            // substr shortens at the end of the text, so a high surrogate in the last bytes fails
            // the comparison without reading past it.
            if (text_.substr(at_, 2) != "\\u") {
                at_ = escapeStart;
                return fail("high surrogate without a low surrogate");
            }
            ++at_;  // now at the 'u'
            if (!readHex4(low)) return false;
            if (low < 0xDC00 || low > 0xDFFF) {
                at_ = escapeStart;
                return fail("high surrogate without a low surrogate");
            }
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(out, static_cast<char32_t>(unit));
        return true;
    }

    // At the 'u'; reads the four hex digits after it and leaves the position behind them.
    bool readHex4(std::uint32_t& unit) {
        ++at_;
        // at_ was on the 'u', so it is now at most the text size and the subtraction cannot wrap.
        if (text_.size() - at_ < 4) return fail("incomplete \\u escape");
        for (int i = 0; i < 4; ++i, ++at_) {
            const char c = text_[at_];
            std::uint32_t digit = 0;
            if (c >= '0' && c <= '9') {
                digit = static_cast<std::uint32_t>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                digit = static_cast<std::uint32_t>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                digit = static_cast<std::uint32_t>(c - 'A' + 10);
            } else {
                return fail("invalid hex digit in a \\u escape");
            }
            // Adds to what is there, so callers pass 0; "0041" ends as 0x41.
            unit = unit * 16 + digit;
        }
        return true;
    }

    bool readNumber(JsonValue& out) {
        const std::size_t length = jsonNumberLength(text_.substr(at_));
        if (length == 0) return fail("unexpected character, expected a value");
        // The digits are kept as written, so nothing is rounded at this point.
        out.storage_.emplace<JsonValue::NumberText>(
            JsonValue::NumberText{std::string(text_.substr(at_, length))});
        at_ += length;
        return true;
    }

    bool readLiteral(std::string_view word, JsonValue value, JsonValue& out) {
        // Only the prefix is compared: "truex" passes here, and the caller then fails on the 'x'.
        if (text_.substr(at_, word.size()) != word)
            return fail("unexpected character, expected a value");
        at_ += word.size();
        out = std::move(value);
        return true;
    }

    void skipWhitespace() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' ||
                                      text_[at_] == '\n' || text_[at_] == '\r')) {
            ++at_;
        }
    }

    bool consume(char expected) {
        if (at_ < text_.size() && text_[at_] == expected) {
            ++at_;
            return true;
        }
        return false;
    }

    // Returns false so that callers can fail and return in one statement. The fault is placed at
    // the current at_, so a caller wanting another place moves at_ first.
    bool fail(std::string message) {
        message_ = std::move(message);
        faultAt_ = at_;
        return false;
    }

    bool failTooDeep() {
        return fail("nesting deeper than " + std::to_string(kJsonMaxDepth) + " levels");
    }

    // Line and column count from 1; the column counts characters, not bytes.
    std::string describeFault() const {
        std::size_t line = 1;
        std::size_t column = 1;
        for (std::size_t i = 0; i < faultAt_; ++i) {
            const auto byte = static_cast<unsigned char>(text_[i]);
            if (byte == '\n') {
                ++line;
                column = 1;
            } else if ((byte & 0xC0) != 0x80) {
                // UTF-8 continuation bytes (10xxxxxx) are passed over, so a two-byte character
                // moves the column once.
                ++column;
            }
        }
        return "JSON error at line " + std::to_string(line) + ", column " + std::to_string(column) +
               " (byte " + std::to_string(faultAt_) + "): " + message_;
    }

    // A view, not a copy: the text must outlive the reader.
    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t faultAt_ = 0;
    std::string message_;
};

std::optional<JsonValue> parseJson(std::string_view text, std::string* error) {
    return JsonTextReader(text).readDocument(error);
}

}  // namespace slime
