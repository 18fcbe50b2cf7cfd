/*
 * Replaces the default attack through the NormalAttack2 slot, which onleave empties. Each hit is
 * made with the whole population; what shrinks as n grows is the attack figure from hitAttack, and
 * one damage figure serves all the hits.
 */
#include "skills/KuangYan.h"

#include "platform/numbers/SaturatingMath.h"
#include "platform/text/TextFormat.h"
#include "skills/SplitAttack.h"
#include "units/ScrollControl.h"
#include "units/UnitDataRuntime.h"

namespace slime {

void KuangYan::onAddTo(ScrollControl& card) const {
    card.runtimedata->NormalAttack2 = [this](ScrollControl* holder) { skilldo(*holder); };
}

std::string KuangYan::getdes(const ScrollControl& card) const {
    const std::int32_t n = hitCount(card.runtimedata->lv1);
    return Name + ":\n" + formatText(Des, {n, 1.0 / n + 0.05});
}

std::int64_t KuangYan::desInput(const ScrollControl& card) const { return card.runtimedata->lv1; }

void KuangYan::onleave(ScrollControl& card) const { card.runtimedata->NormalAttack2 = nullptr; }

void KuangYan::skilldo(ScrollControl& card) const {
    const UnitDataRuntime& record = *card.runtimedata;
    const std::int64_t effective = record.CalcCnt(record.Count, *record.dnadata, record.lv());
    const std::int32_t n = hitCount(record.lv1);
    const std::int64_t attack = hitAttack(record.attackAbility, n);
    hitBossRepeatedly(card, record.CalcDmg(&card, attack, effective), n);
}

std::int32_t KuangYan::hitCount(std::int32_t lv1) { return splitHitCount(lv1, 3.1); }

std::int64_t KuangYan::hitAttack(std::int64_t attackAbility, std::int32_t n) {
    // For 10 at n = 2 the share is 0.55, so the remainder of 4.5 is cut to 4 and the hit gets 6.
    // At n = 1 the share is 1.05 and the remainder negative, so subtracting it raises the figure.
    const double rest = (1 - (1.0 / n + 0.05)) * static_cast<double>(attackAbility);
    return subtractSaturated(attackAbility, truncateSaturated(rest));
}

}  // namespace slime
