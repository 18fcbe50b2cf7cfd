#pragma once

#include <string>
#include <string_view>

namespace slime {

// Puts ',' between groups of three digits of a plain integer text: "-1234567" → "-1,234,567".
std::string groupThousands(std::string_view plainInteger);

}  // namespace slime
