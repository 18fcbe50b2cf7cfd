#pragma once

#include <cstdint>
#include <string_view>

namespace slime {

// The 64-bit FNV-1a hash of the bytes: cheap, and enough to notice a save text damaged by
// hand or by a copy that lost characters (it is no protection against deliberate edits).
std::uint64_t fnv1a64(std::string_view bytes);

}  // namespace slime
