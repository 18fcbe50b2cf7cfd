#pragma once

#include <cstddef>
#include <string_view>

namespace slime {

// The code point that starts at `at`, moving `at` past it. A malformed sequence reads as
// U+FFFD and moves one byte, so any text can be walked to its end.
char32_t nextCodePoint(std::string_view text, std::size_t& at);

}  // namespace slime
