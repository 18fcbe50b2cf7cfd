#include "battle/NeverDyingBoss.h"

#include <deque>
#include <memory>

namespace slime {

namespace {

// One more per kill of a boss worth 10^36 damage: the list never grows in practice.
std::deque<std::unique_ptr<BossDataStatic>>& made() {
    static std::deque<std::unique_ptr<BossDataStatic>> bosses;
    return bosses;
}

}  // namespace

const BossDataStatic& NeverDyingBoss::make(const BossDataStatic& before, std::int32_t bossid) {
    auto boss = std::make_unique<BossDataStatic>();
    boss->Name = Name;
    boss->ExpGain = 0;
    boss->coindrop = 0;
    boss->CitiaoNum = 0;
    boss->minquality = 0;
    boss->maxquality = 0;
    boss->bossid = bossid;
    boss->maxLife = maxLife;
    boss->defaultAttackAbility = before.defaultAttackAbility;
    boss->defaultMagicAbility = before.defaultMagicAbility;
    boss->sprite = before.sprite;
    boss->skills = before.skills;
    // Only the owning pointer moves into the list; the definition stays where it is, so references
    // returned earlier hold as more are added.
    made().push_back(std::move(boss));
    return *made().back();
}

std::size_t NeverDyingBoss::madeCount() { return made().size(); }

// Ends every reference make has returned, and madeCount starts again from 0.
void NeverDyingBoss::resetToDefaults() { made().clear(); }

}  // namespace slime
