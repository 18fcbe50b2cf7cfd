#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace slime {

class BossSkillBase;

// One boss definition: designer data in fight order, shared and never changed at run time.
class BossDataStatic {
public:
    std::string Name;
    // Counter-attack strength and an input of some boss skills.
    std::int32_t defaultAttackAbility = 0;
    // An input of some boss skills.
    std::int32_t defaultMagicAbility = 0;
    // Decimal digits; may exceed 64 bits.
    std::string maxLife = "0";
    std::string sprite;
    // Experience multiplier of this boss.
    double ExpGain = 1;
    // Index in the boss list.
    std::int32_t bossid = 0;
    std::int64_t coindrop = 0;
    // Attached in this order while the boss is current.
    std::vector<const BossSkillBase*> skills;
    // Entry count and entry quality range of a memory this boss drops.
    std::int32_t CitiaoNum = 0;
    std::int32_t minquality = 0;
    std::int32_t maxquality = 0;
};

}  // namespace slime
