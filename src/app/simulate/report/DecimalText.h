#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace slime {

// The game hands its big values over as plain decimal integer text of any length ("-12",
// "1234…"); these read that text without ever building a number that could overflow.

// True for an optional '-' followed by at least one digit and nothing else.
bool isDecimalInteger(std::string_view text);

// log10 of a positive decimal integer, from its digit count and leading digits, so a value of
// a thousand digits has a logarithm although no double can hold it. Empty for zero, negative
// values and text that is not a decimal integer.
std::optional<double> decimalLog10(std::string_view text);

// The value as a double, saturating at the largest finite double; 0 for text that is not a
// decimal integer.
double decimalValue(std::string_view text);

// Short enough for a table cell: thousands-separated up to twelve digits, above that four
// significant digits and a power of ten ("1.235e56"), rounded half up. Text that is not a
// decimal integer is returned as it is.
std::string readableDecimal(std::string_view text);

}  // namespace slime
