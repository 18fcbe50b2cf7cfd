/*
 * Hands out seeds from one process-wide SplitMix64 state. The first request seeds that state from
 * entropy unless reseed has already set it; later requests only step it.
 */
#include "platform/random/SeedSource.h"

#include <chrono>
#include <random>

#include "platform/random/SplitMix64.h"

namespace slime {

namespace {

struct SeedState {
    bool seeded = false;
    std::uint64_t state = 0;
};

// Built on first call, so it is ready even during static initialization elsewhere.
SeedState& seedState() {
    static SeedState state;
    return state;
}

std::uint64_t entropy() {
    try {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) | device();
    } catch (const std::exception&) {
        // No entropy device: the clock still makes every run differ.
        return static_cast<std::uint64_t>(
            std::chrono::high_resolution_clock::now().time_since_epoch().count());
    }
}

}  // namespace

std::int32_t SeedSource::freshSeed() {
    SeedState& source = seedState();
    if (!source.seeded) reseed(entropy());
    // Each call advances the shared state, so replaying a run needs the same order of requests.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(splitMix64(source.state) >> 32));
}

void SeedSource::reseed(std::uint64_t seed) {
    SeedState& source = seedState();
    source.state = seed;
    source.seeded = true;
}

}  // namespace slime
