/*
 * Turns a value tree into text by walking it depth first and appending everything to one string.
 * Strings and member names go through JsonText::appendString, while numbers are copied from their
 * stored text, so their digits come out unchanged. The recursion goes as deep as the tree is
 * nested, and a tree built in code is not held to the parser's depth limit.
 */
#include "platform/json/JsonWriter.h"

#include "platform/json/JsonText.h"

namespace slime {

namespace {

void writeValue(std::string& out, const JsonValue& value) {
    switch (value.kind()) {
        case JsonValue::Kind::Null:
            out.append("null");
            break;
        case JsonValue::Kind::Bool:
            // The reads are empty only for another kind, so after the switch on kind() they can be
            // dereferenced.
            out.append(*value.asBool() ? "true" : "false");
            break;
        case JsonValue::Kind::Number:
            out.append(*value.rawNumber());
            break;
        case JsonValue::Kind::String:
            JsonText::appendString(out, *value.asString());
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
                JsonText::appendString(out, member.first);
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
