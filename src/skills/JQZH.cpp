#include "skills/JQZH.h"

#include "battle/BattleManager.h"
#include "battle/BossObject.h"
#include "platform/engine/GameObject.h"
#include "platform/numbers/SaturatingMath.h"
#include "platform/random/Random.h"
#include "platform/text/TextFormat.h"
#include "units/ScrollControl.h"

namespace slime {

void JQZH::onAddTo(BossObject& boss) const {
    // Owned by the boss object and ended by the next boss set-up, so the boss outlives every
    // tick.
    boss.disposlist.push_back(boss.gameObject().every(needtime, [this, &boss] { skilldo(boss); }));
}

std::string JQZH::getdes(BossObject& boss) const {
    (void)boss;
    return formatText(Des, {needtime, beilv, goals});
}

void JQZH::skilldo(BossObject& boss) const {
    const std::int64_t ability = ismagic ? boss.bdr.magic : boss.bdr.attack;
    if (goals <= 0) {
        skilldo1(ability);
    } else {
        skilldo2(ability);
    }
}

void JQZH::skilldo1(std::int64_t ability) const {
    const std::int64_t damage = damageOf(ability);
    for (ScrollControl* card : targets()) skillto(*card, damage, isnear);
}

void JQZH::skilldo2(std::int64_t ability) const {
    const std::int64_t damage = damageOf(ability);
    const std::vector<ScrollControl*> cards = targets();
    // Nobody to aim at: the strike hits nobody, like a strike on all of an empty list.
    if (cards.empty()) return;
    const int n = static_cast<int>(cards.size());
    for (std::int32_t hit = 0; hit < goals; ++hit) {
        Random draw(SeedSource::freshSeed());
        skillto(*cards[static_cast<std::size_t>(draw.range(0, n))], damage, isnear);
    }
}

void JQZH::skillto(ScrollControl& card, std::int64_t damage, bool melee) const {
    card.onAttacked(damage, melee);
}

std::int64_t JQZH::damageOf(std::int64_t ability) const {
    // Abilities above 2^24 lose their low digits here, as the strike is reckoned in floats.
    const float product = static_cast<float>(ability) * beilv;
    return truncateSaturated(static_cast<double>(product));
}

std::vector<ScrollControl*> JQZH::targets() const {
    const BattleManager* battle = BattleManager::ins;
    if (battle == nullptr) return {};
    return isnear ? battle->NearUnits : battle->FarUnits;
}

}  // namespace slime
