#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace slime {

class BigInteger;

// How a number is laid out by a non-empty format specifier:
// - "N<d>": thousands separators and d decimals (d 0–99, "N" alone means 2);
// - "F<d>": d decimals without separators;
// - custom patterns of '0' (a digit always shown), '#' (a digit shown when significant),
//   one '.' and ',' between integer digits for separators: "00", "0.##", "#,##0.00".
// Anything else (other letters, literals, scaling commas) has no layout.
struct NumberLayout {
    int minIntegerDigits = 1;
    bool grouping = false;
    int minDecimals = 0;
    int maxDecimals = 0;

    static std::optional<NumberLayout> read(std::string_view spec);
};

// Append `value` laid out to `out`, with no text of their own on the way. Rounding is half away
// from zero, from the shortest decimal text that reads back to the same value of that type (so
// 0.945f rounds to 0.95 although its binary value is slightly below); a result that rounds to
// zero has no sign. Floats must be finite.
void appendNumber(std::string& out, std::int64_t value, const NumberLayout& layout);
void appendNumber(std::string& out, const BigInteger& value, const NumberLayout& layout);
void appendNumber(std::string& out, double value, const NumberLayout& layout);
void appendNumber(std::string& out, float value, const NumberLayout& layout);

}  // namespace slime
