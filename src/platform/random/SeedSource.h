#pragma once

#include <cstdint>

namespace slime {

// The one process-wide source of seeds for Random. Every generator the game creates takes its
// seed from here, so `--seed N` (reseed) replays a whole run. Unseeded, it starts from
// std::random_device. Main thread only, like the rest of the game.
class SeedSource {
public:
    // A fresh 32-bit seed; stands for the hash of a newly generated globally unique id.
    static std::int32_t freshSeed();
    // Restarts the sequence of seeds from `seed`.
    static void reseed(std::uint64_t seed);
};

}  // namespace slime
