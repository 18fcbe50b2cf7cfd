#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonValue.h"

namespace slime {

// One JSON object of a designer data file, read field by field. Every fault is a DataError
// whose message starts with the entry's place ("data/species.json: entry 3 (\"slime04\")")
// and names the field.
class DataEntry {
public:
    DataEntry(std::string place, const JsonValue& object);

    std::string text(std::string_view field) const;
    // Absent or null gives nothing.
    std::optional<std::string> optionalText(std::string_view field) const;
    std::int64_t int64(std::string_view field) const;
    std::int32_t int32(std::string_view field) const;
    double number(std::string_view field) const;
    std::vector<std::string> textList(std::string_view field) const;
    bool boolean(std::string_view field) const;

    // Refuses members other than `known` (a misspelt field would otherwise be silently ignored).
    void onlyFields(std::initializer_list<std::string_view> known) const;
    void onlyFields(const std::vector<std::string_view>& known) const;

    [[noreturn]] void fail(std::string_view field, const std::string& what) const;

private:
    const JsonValue& required(std::string_view field) const;

    std::string place_;
    const JsonValue& object_;
};

}  // namespace slime
