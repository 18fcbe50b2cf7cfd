#include <cmath>

#include "platform/numbers/SaturatingMath.h"
#include "units/BossHitRoute.h"
#include "units/UnitDataRuntime.h"

namespace slime {

void UnitDataRuntime::NormalAttack(ScrollControl* card) {
    BeforAttack.raise(card);
    if (NormalAttack2) {
        NormalAttack2(card);
        return;
    }
    NormalAtk(card);
}

void UnitDataRuntime::NormalAtk(ScrollControl* card) {
    const std::int64_t effective = CalcCnt(Count, *dnadata, lv());
    const BigInteger dmg = CalcDmg(card, attackAbility, effective);
    deliverHitToBoss(card, dmg, attackType == 0);
    // Skills see the damage as dealt, before anything the boss does to it.
    AfterAttack.raise(card, dmg);
}

std::int64_t UnitDataRuntime::CalcCnt(std::int64_t cnt, const DNAData& dna,
                                      std::int32_t flv) const {
    if (CalcCntAct) return CalcCntAct(cnt, dna, flv);
    return defaultEffectiveCount(cnt, dna, flv);
}

std::int64_t UnitDataRuntime::defaultEffectiveCount(std::int64_t cnt, const DNAData& dna,
                                                    std::int32_t flv) {
    // Close to a·ln(1 + cnt/a): a larger population pays less and less, and the bend moves
    // outward with the total level. The gene bonus shrinks the part that is lost.
    const double g = dna.getjc(DNAResearch::damageDecay, 0.01);
    const double c = static_cast<double>(cnt);
    const double a = static_cast<double>(static_cast<std::int64_t>(flv) + 30);
    const double t = 1 - (std::log(c / a + 1) * a) / c;
    const double u = t / ((g + 1) - g * t);
    return subtractSaturated(cnt, truncateSaturated(u * c));
}

BigInteger UnitDataRuntime::CalcDmg(ScrollControl* card, std::int64_t atk, std::int64_t cnt) const {
    if (CalcDmgAct) return CalcDmgAct(card, atk, cnt);
    return BigInteger(atk) * BigInteger(cnt);
}

void UnitDataRuntime::ChangeCount(ScrollControl* card, std::int64_t num, bool add) {
    std::int64_t amount = num;
    Hook<ScrollControl*, const CountRef&>& before = add ? BeforeCountAdd : BeforeCountReduce;
    if (!before.empty()) before.raise(card, CountRef::over(amount));
    // A population never goes below zero, whatever a hook or skill asks for; the events still
    // report the amount that was asked for.
    const std::int64_t changed =
        add ? addSaturated(Count, amount) : subtractSaturated(Count, amount);
    Count = changed < 0 ? 0 : changed;
    (add ? AfterCountAdd : AfterCountReduce).raise(card, amount);
}

void UnitDataRuntime::onAttacked(ScrollControl* card, std::int64_t dmg, bool isnear) {
    std::int64_t damage = dmg;
    std::int64_t loss = 0;
    // Hooks here replace the default loss: with any function present, the loss is what they
    // store, 0 if none does.
    if (!onBeforeAttacked.empty()) {
        onBeforeAttacked.raise(card, CountRef::over(damage), CountRef::over(loss));
    } else {
        loss = onBeHit(dmg, liveAbility, *dnadata);
    }
    auto& beforeKind = isnear ? onBeforeNearAttacked : onBeforeFarAttacked;
    if (!beforeKind.empty()) beforeKind.raise(card, CountRef::over(damage), CountRef::over(loss));
    // The after-hit events run while the population is still the old one.
    (isnear ? onAfterNearAttackedevent : onAfterFarAttackedevent).raise(card, loss);
    onAfterAttackedevent.raise(card, loss);
    ChangeCount(card, loss, false);
}

std::int64_t UnitDataRuntime::onBeHit(std::int64_t dmg, std::int64_t life,
                                      const DNAData& dna) const {
    if (CalcReduce) return CalcReduce(dmg, life, dna);
    const double s = static_cast<double>(addSaturated(dmg, life));
    const double population = static_cast<double>(Count);
    const double l = std::log(population / s + 1);
    const double t = 1 - (l * static_cast<double>(liveAbility)) / population;
    const double g = dna.getjc(DNAResearch::damageResistance, 0.01);
    const double share = ((1 / (static_cast<double>(life) / s + 1)) * t) / ((g + 1) - t * g);
    return truncateSaturated(share * population);
}

BigInteger UnitDataRuntime::calcOfflineDmg(std::int32_t times) const {
    // No skill acts while the game is closed: the default formula, whatever the slots hold.
    const std::int64_t effective = defaultEffectiveCount(Count, *dnadata, lv());
    return BigInteger(times) * BigInteger(effective) * BigInteger(attackAbility.get());
}

}  // namespace slime
