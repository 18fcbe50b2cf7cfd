#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace slime {

class DataEntry;

// The designer parameters of one skill entry, read with the ranges the skill formulas need.
// Every fault is a DataError naming the file, the entry and the field. It remembers what it
// read, so the loader can refuse any other member as an unknown field.
class SkillParameters {
public:
    explicit SkillParameters(const DataEntry& entry);

    // A timer period in seconds, at least 0.1 (a tick per frame at most) and at most a day.
    float period(std::string_view field) const;
    // A share or a chance: from 0 to 1.
    double fraction(std::string_view field) const;
    // A multiplier: from 0 to 1000000.
    double factor(std::string_view field) const;
    // A whole number from `least` to `most`.
    std::int32_t whole(std::string_view field, std::int32_t least, std::int32_t most) const;
    bool flag(std::string_view field) const;
    // A text that must not be empty (Name, BaseID).
    std::string nonEmptyText(std::string_view field) const;
    // The description `Des`. When `filled` is 0 it is shown as written and may hold no brace;
    // otherwise it is a format text whose placeholders must lie within {0} to {filled - 1},
    // use a number form the formatter knows, and whose other braces are doubled.
    std::string description(int filled) const;

    // The fields read so far.
    const std::vector<std::string>& fieldsRead() const { return read_; }

    static constexpr double shortestPeriod = 0.1;
    static constexpr double longestPeriod = 86400;

private:
    double numberIn(std::string_view field, double least, double most, const char* meaning) const;

    const DataEntry& entry_;
    mutable std::vector<std::string> read_;
};

}  // namespace slime
