/*
 * Pairs a JSON object with a text saying where it came from and converts its fields to C++ values.
 * The typed getters fetch a field through required, which fails if it is absent, and then fail on
 * a wrong type; optionalText does its own lookup because it tolerates absence. Every fault ends in
 * fail, which throws, so the dereference after each check is reached only with a value present.
 */
#include "content/DataEntry.h"

#include <algorithm>

#include "content/DataError.h"
#include "platform/text/OneLineText.h"

namespace slime {

// Stores a reference to the object, not a copy, so the JSON document has to outlive this entry.
DataEntry::DataEntry(std::string place, const JsonValue& object)
    : place_(std::move(place)), object_(object) {}

void DataEntry::fail(std::string_view field, const std::string& what) const {
    throw DataError(place_ + ": field " + oneLineQuoted(std::string(field)) + ": " + what);
}

// A field that is present but null is returned, not reported as missing; the calling getter then
// judges its type.
const JsonValue& DataEntry::required(std::string_view field) const {
    const JsonValue* value = object_.find(field);
    if (value == nullptr) {
        fail(field, "missing");
    }
    return *value;
}

std::string DataEntry::text(std::string_view field) const {
    const std::string* value = required(field).asString();
    if (value == nullptr) {
        fail(field, "expected a text");
    }
    return *value;
}

std::optional<std::string> DataEntry::optionalText(std::string_view field) const {
    const JsonValue* value = object_.find(field);
    if (value == nullptr || value->isNull()) {
        return std::nullopt;
    }
    // Only absence and null count as nothing: an empty text is returned as a text, and a value of
    // another type is still a fault.
    const std::string* content = value->asString();
    if (content == nullptr) {
        fail(field, "expected a text or null");
    }
    return *content;
}

std::int64_t DataEntry::int64(std::string_view field) const {
    const auto value = required(field).asInt64();
    if (!value) {
        fail(field, "expected a whole number in the 64-bit range");
    }
    return *value;
}

std::int32_t DataEntry::int32(std::string_view field) const {
    const auto value = required(field).asInt32();
    if (!value) {
        fail(field, "expected a whole number in the 32-bit range");
    }
    return *value;
}

double DataEntry::number(std::string_view field) const {
    const auto value = required(field).asDouble();
    if (!value) {
        fail(field, "expected a number");
    }
    return *value;
}

// An empty array gives an empty list, so a caller that needs an element has to check for it. One
// element that is not a text fails the whole field, naming its index from 0.
std::vector<std::string> DataEntry::textList(std::string_view field) const {
    const JsonValue& value = required(field);
    if (!value.isArray()) {
        fail(field, "expected an array of texts");
    }
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::string* item = value.items()[i].asString();
        if (item == nullptr) {
            fail(field, "element " + std::to_string(i) + ": expected a text");
        }
        texts.push_back(*item);
    }
    return texts;
}

bool DataEntry::boolean(std::string_view field) const {
    const auto value = required(field).asBool();
    if (!value) {
        fail(field, "expected true or false");
    }
    return *value;
}

void DataEntry::onlyFields(std::initializer_list<std::string_view> known) const {
    // The explicit vector selects the other overload; passing the initializer list on unchanged
    // would call this one again.
    onlyFields(std::vector<std::string_view>(known));
}

// Looks for surplus members only. A known field that is absent passes here and is left to its
// getter.
void DataEntry::onlyFields(const std::vector<std::string_view>& known) const {
    for (const auto& member : object_.members()) {
        if (std::find(known.begin(), known.end(), member.first) == known.end()) {
            fail(member.first, "unknown field");
        }
    }
}

}  // namespace slime
