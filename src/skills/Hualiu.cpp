/*
 * Hooks the card's AfterAttack event and answers it with a second hit on the boss, reckoned afresh
 * from the card's record.
 */
#include "skills/Hualiu.h"

#include "platform/numbers/SaturatingMath.h"
#include "units/BossHitRoute.h"
#include "units/ScrollControl.h"
#include "units/UnitDataRuntime.h"

namespace slime {

void Hualiu::onAddTo(ScrollControl& card) const {
    subscribe(card.runtimedata->AfterAttack, "attack",
              [this](ScrollControl* holder, const BigInteger& dmg) { attack(holder, dmg); });
}

void Hualiu::onleave(ScrollControl& card) const {
    unsubscribe(card.runtimedata->AfterAttack, "attack");
}

void Hualiu::attack(ScrollControl* card, const BigInteger& /*dmg*/) const {
    const UnitDataRuntime& record = *card->runtimedata;
    const std::int64_t count = record.Count;
    const std::int64_t effective = record.CalcCnt(count, *record.dnadata, record.lv());
    // A population of 50 at survival level 3 passes 150 as the attack figure; a product too large
    // for 64 bits is capped instead of wrapping.
    const BigInteger dmg = record.CalcDmg(card, multiplySaturated(count, record.lv2), effective);
    // Ranged whatever the species' type: this hit never draws a counter-attack.
    deliverHitToBoss(card, dmg, false);
}

}  // namespace slime
