#pragma once

#include <cstddef>
#include <string_view>

namespace slime {

// Length of the JSON number (-?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?) at the start of
// `text`, or 0 when the text does not start with one.
std::size_t jsonNumberLength(std::string_view text);

}  // namespace slime
