/*
 * Fills the record's single NormalAttack2 slot with a split attack and empties it again on
 * leaving. The description and the attack both take the number of hits from hitCount at the
 * current attack level, so the text matches what the next attack does.
 */
#include "skills/Fengqie.h"

#include <algorithm>

#include "platform/text/TextFormat.h"
#include "skills/SplitAttack.h"
#include "units/ScrollControl.h"
#include "units/UnitDataRuntime.h"

namespace slime {

void Fengqie::onAddTo(ScrollControl& card) const {
    card.runtimedata->NormalAttack2 = [this](ScrollControl* holder) { skilldo(*holder); };
}

std::string Fengqie::getdes(const ScrollControl& card) const {
    const std::int32_t n = hitCount(card.runtimedata->lv1);
    return Name + ":\n" + formatText(Des, {n, 100.0 / n});
}

std::int64_t Fengqie::desInput(const ScrollControl& card) const { return card.runtimedata->lv1; }

void Fengqie::onleave(ScrollControl& card) const { card.runtimedata->NormalAttack2 = nullptr; }

void Fengqie::skilldo(ScrollControl& card) const {
    const UnitDataRuntime& record = *card.runtimedata;
    const std::int32_t n = hitCount(record.lv1);
    // Never less than one individual per hit.
    const std::int64_t share = std::max<std::int64_t>(record.Count / n, 1);
    // 10 individuals at n = 3 give a share of 3, the odd one being dropped; 2 individuals give 1
    // per hit, three in all.
    const std::int64_t effective = record.CalcCnt(share, *record.dnadata, record.lv());
    hitBossRepeatedly(card, record.CalcDmg(&card, record.attackAbility, effective), n);
}

std::int32_t Fengqie::hitCount(std::int32_t lv1) { return splitHitCount(lv1, 3.5); }

}  // namespace slime
