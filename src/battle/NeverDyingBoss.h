#pragma once

#include <cstddef>
#include <cstdint>

#include "battle/BossDataStatic.h"

namespace slime {

// The boss past the last definition, made on the spot: a life of 36 nines (times the
// reincarnation factor) that no player can realistically take, nothing to gain from it, and
// the look and skills of the boss before it. Killing it leads to another one with the next id.
class NeverDyingBoss {
public:
    static constexpr const char* Name = "无效boss";
    static constexpr const char* maxLife = "999999999999999999999999999999999999";

    // The definition with id `bossid` following `before`. It lives until resetToDefaults(),
    // which the process-wide reset calls once no scene, record or memory can point to it (not
    // the battle scene's build: the scene it replaces lives on until the frame ends).
    static const BossDataStatic& make(const BossDataStatic& before, std::int32_t bossid);
    // How many were made since the last resetToDefaults().
    static std::size_t madeCount();
    // Drops every one made.
    static void resetToDefaults();
};

}  // namespace slime
