#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace slime {

// Compact JSON appended straight to a text, for writers that know their shape (the saves, every
// few seconds): no JsonValue tree in between. The text is the one writeJson gives for the same
// values. Commas are placed by the writer; the caller keeps names and values paired.
class JsonText {
public:
    explicit JsonText(std::string& out) : out_(out) {}

    JsonText& beginObject();
    JsonText& endObject();
    JsonText& beginArray();
    JsonText& endArray();
    // A member's name and its colon; the member's value follows.
    JsonText& name(std::string_view name);

    JsonText& integer(std::int64_t value);
    // Shortest text that reads back to the same double; null for a NaN or an infinity.
    JsonText& number(double value);
    // A number already written as JSON number text (the digits of a big integer).
    JsonText& numberText(std::string_view text);
    JsonText& boolean(bool value);
    JsonText& string(std::string_view text);
    // A whole value already written as compact JSON.
    JsonText& raw(std::string_view json);

    // `text` as a JSON string: UTF-8 kept, \" \\ \b \f \n \r \t and \u00XX escapes, bytes that
    // are not valid UTF-8 written as U+FFFD so the text always reads back.
    static void appendString(std::string& out, std::string_view text);
    // The shortest text of a finite double; false (nothing appended) for a NaN or an infinity.
    static bool appendNumber(std::string& out, double value);

private:
    // Before a value or a name: the comma after the previous element of the same container.
    void separate();
    JsonText& open(char bracket);
    JsonText& close(char bracket);

    std::string& out_;
    bool afterElement_ = false;
};

}  // namespace slime
