#pragma once

#include <cstdint>

#include "platform/random/SeedSource.h"  // where the game takes its seeds from

namespace slime {

// Pseudo-random generator seeded with a 32-bit value. The algorithm (PCG32, XSH-RR, with the
// seed spread by SplitMix64) is written out here, so one seed gives the same draws on every
// platform and standard library.
class Random {
public:
    explicit Random(std::int32_t seed);

    // Uniform integer in [minInclusive, maxExclusive), without modulo bias; minInclusive when
    // the range is empty (minInclusive >= maxExclusive).
    int range(int minInclusive, int maxExclusive);
    // Uniform double in [0, 1) with 53 random bits.
    double nextDouble();

private:
    std::uint32_t next32();

    std::uint64_t state_;
};

}  // namespace slime
