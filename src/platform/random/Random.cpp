/*
 * Turns one 64-bit state into uniform integers and doubles. Both kinds of draw go through next32,
 * which advances the state, so a result depends on the seed and on the calls made before it.
 */
#include "platform/random/Random.h"

#include "platform/random/SplitMix64.h"

namespace slime {

namespace {

constexpr std::uint64_t kPcgMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kPcgIncrement = 1442695040888963407ULL;

}  // namespace

Random::Random(std::int32_t seed) {
    // Going through uint32 keeps a negative seed from sign-extending: -1 becomes 0xFFFFFFFF.
    std::uint64_t spread = static_cast<std::uint32_t>(seed);
    state_ = splitMix64(spread);
}

std::uint32_t Random::next32() {
    const std::uint64_t old = state_;
    state_ = old * kPcgMultiplier + kPcgIncrement;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
    const auto rotation = static_cast<std::uint32_t>(old >> 59);
    // Rotates right; the mask turns a left shift by 32, undefined when rotation is 0, into a shift
    // by 0.
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

int Random::range(int minInclusive, int maxExclusive) {
    if (minInclusive >= maxExclusive) return minInclusive;
    const auto width = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) -
                                                  static_cast<std::int64_t>(minInclusive));
    // Lemire's multiply-and-reject: draws whose low half falls below 2^32 mod width would
    // favour some results, so they are drawn again.
    std::uint64_t product = static_cast<std::uint64_t>(next32()) * width;
    auto low = static_cast<std::uint32_t>(product);
    if (low < width) {
        // Equals 2^32 mod width in 32-bit arithmetic: for width 6 it is 4, so low halves 0 to 3
        // are redrawn. It is below width, so the outer test usually spares the division.
        const std::uint32_t threshold = (0u - width) % width;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(next32()) * width;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                            static_cast<std::int64_t>(product >> 32));
}

double Random::nextDouble() {
    const std::uint64_t high = next32() >> 5;  // 27 bits
    const std::uint64_t low = next32() >> 6;   // 26 bits
    return static_cast<double>((high << 26) | low) * 0x1.0p-53;
}

}  // namespace slime
