#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/text/DecimalDigits.h"

namespace slime {

// Lays out a number by a non-empty format specifier:
// - "N<d>": thousands separators and d decimals (d 0–99, "N" alone means 2);
// - "F<d>": d decimals without separators;
// - custom patterns of '0' (a digit always shown), '#' (a digit shown when significant),
//   one '.' and ',' between integer digits for separators: "00", "0.##", "#,##0.00".
// Rounding is half away from zero; a result that rounds to zero has no sign.
// Anything else (other letters, literals, scaling commas) gives nullopt.
std::optional<std::string> formatNumber(DecimalDigits value, std::string_view spec);

}  // namespace slime
