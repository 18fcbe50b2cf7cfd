#include "platform/json/JsonWriter.h"

#include <string_view>

#include "platform/text/Utf8.h"

namespace slime {

namespace {

void writeString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte >= 0x80) {
            const std::size_t length = validUtf8Length(text, at);
            if (length == 0) {
                appendUtf8(out, U'\uFFFD');
                ++at;
            } else {
                out.append(text.substr(at, length));
                at += length;
            }
            continue;
        }
        ++at;
        if (byte >= 0x20 && byte != '"' && byte != '\\') {
            out.push_back(static_cast<char>(byte));
            continue;
        }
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
    out.push_back('"');
}

void writeValue(std::string& out, const JsonValue& value) {
    switch (value.kind()) {
        case JsonValue::Kind::Null:
            out.append("null");
            break;
        case JsonValue::Kind::Bool:
            out.append(*value.asBool() ? "true" : "false");
            break;
        case JsonValue::Kind::Number:
            out.append(*value.rawNumber());
            break;
        case JsonValue::Kind::String:
            writeString(out, *value.asString());
            break;
        case JsonValue::Kind::Array: {
            out.push_back('[');
            bool first = true;
            for (const JsonValue& element : value.items()) {
                if (!first) out.push_back(',');
                first = false;
                writeValue(out, element);
            }
            out.push_back(']');
            break;
        }
        case JsonValue::Kind::Object: {
            out.push_back('{');
            bool first = true;
            for (const JsonValue::Member& member : value.members()) {
                if (!first) out.push_back(',');
                first = false;
                writeString(out, member.first);
                out.push_back(':');
                writeValue(out, member.second);
            }
            out.push_back('}');
            break;
        }
    }
}

}  // namespace

std::string writeJson(const JsonValue& value) {
    std::string out;
    writeValue(out, value);
    return out;
}

}  // namespace slime
