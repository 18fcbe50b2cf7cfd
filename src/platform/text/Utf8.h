#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace slime {

// Length (1 to 4) of the well-formed UTF-8 sequence starting at text[at], or 0 when the bytes
// there are not one (overlong forms, surrogates and code points above U+10FFFF included).
std::size_t validUtf8Length(std::string_view text, std::size_t at);

// The code point that starts at `at`, moving `at` past it. A malformed sequence reads as
// U+FFFD and moves one byte, so any text can be walked to its end.
char32_t nextCodePoint(std::string_view text, std::size_t& at);

// Appends the UTF-8 form of a Unicode scalar value (not a surrogate, at most U+10FFFF).
void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace slime
