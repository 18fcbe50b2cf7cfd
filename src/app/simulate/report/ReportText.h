#pragma once

#include <string>
#include <string_view>

namespace slime {

// Number and time texts of the report. They never depend on the locale, so a report is the same
// byte for byte wherever it is written.

// `value` with exactly `decimals` digits after the point, rounded half away from zero; no
// separators and no "-0". Non-finite values are written as 0.
std::string fixedText(double value, int decimals);

// A coordinate or length of a drawing, to a tenth.
std::string svgNumber(double value);

// ` stroke-dasharray="…"` for a dash pattern, nothing for a solid line.
std::string svgDashAttribute(const std::string& dash);

// `value` with at most `decimals` digits after the point, trailing zeros dropped ("2.5", "4").
std::string trimmedText(double value, int decimals);

// Game time as hours, minutes and seconds, hours not capped at a day: 187325 s → "52:02:05".
std::string gameTimeText(double seconds);

// XML character data or an attribute value: markup characters as entities, control characters
// XML cannot carry as '?', malformed UTF-8 as U+FFFD, so any name yields well-formed XML.
std::string xmlEscaped(std::string_view text);

// One Markdown table cell or inline text: characters Markdown would read as formatting or as
// HTML are escaped, line breaks become spaces.
std::string markdownEscaped(std::string_view text);

}  // namespace slime
