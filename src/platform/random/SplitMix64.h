#pragma once

#include <cstdint>

namespace slime {

// One step of SplitMix64: advances `state` and returns a well-mixed 64-bit value. Spreads
// small or similar seeds over the whole state of a generator.
inline std::uint64_t splitMix64(std::uint64_t& state) {
    state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t mixed = state;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ULL;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBULL;
    return mixed ^ (mixed >> 31);
}

}  // namespace slime
