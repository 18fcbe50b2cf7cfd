/*
 * Works at two points of an attack: a BeforAttack handler takes the sacrifice first, then the
 * function in the CalcDmgAct slot supplies the raised damage. Leaving undoes both.
 */
#include "skills/ShiHuo.h"

#include "platform/numbers/SaturatingMath.h"
#include "units/ScrollControl.h"
#include "units/UnitDataRuntime.h"

namespace slime {

void ShiHuo::onAddTo(ScrollControl& card) const {
    UnitDataRuntime& record = *card.runtimedata;
    record.CalcDmgAct = [this](ScrollControl* holder, std::int64_t atk, std::int64_t cnt) {
        return CalcDmg(holder, atk, cnt);
    };
    subscribe(record.BeforAttack, "beforeAttack",
              [this](ScrollControl* holder) { beforeAttack(holder); });
}

void ShiHuo::onleave(ScrollControl& card) const {
    UnitDataRuntime& record = *card.runtimedata;
    record.CalcDmgAct = nullptr;
    unsubscribe(record.BeforAttack, "beforeAttack");
}

void ShiHuo::beforeAttack(ScrollControl* card) const {
    UnitDataRuntime& record = *card->runtimedata;
    // Of 1000 individuals 100 go at ss = 0.1; below 10 the product truncates to 0 and nobody is
    // sacrificed.
    record.ChangeCount(card, truncateSaturated(ss * static_cast<double>(record.Count)), false);
}

BigInteger ShiHuo::CalcDmg(ScrollControl* /*card*/, std::int64_t atk, std::int64_t cnt) const {
    // Both factors become doubles before they are multiplied, so a large atk × cnt cannot overflow
    // 64 bits.
    return BigInteger::fromDouble((bl * static_cast<double>(atk)) * static_cast<double>(cnt));
}

}  // namespace slime
