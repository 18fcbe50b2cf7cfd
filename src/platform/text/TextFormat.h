#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/text/FormatArg.h"

namespace slime {

// Composite formatting of every text the player sees: "{0}", "{1:N0}", "{7:0.##}", with
// "{{" and "}}" for literal braces. The number forms are those of formatNumber (NumberFormat.h);
// without a specifier integers are plain digits and floats take generalText, as do NaN and the
// infinities whatever the specifier.
// Bad input never throws: a placeholder that is malformed, names a missing argument or has
// an unknown specifier stays in the text as written, and so does a lone brace.
std::string formatText(std::string_view pattern, std::initializer_list<FormatArg> args);

// The shortest text that reads back to the same value of that type: 1.5, 10, 0.1, 92.4.
// Plain digits, except the scientific form ("1E+15", "1.5E-05") below 0.0001, and from 1E+15
// (float: 1E+07) on when the plain form would need zeros after the significant digits.
// NaN is "NaN", the infinities "∞" and "-∞".
std::string generalText(double value);
std::string generalText(float value);

}  // namespace slime
