#include "skills/SplitAttack.h"

#include <cmath>

#include "units/BossHitRoute.h"
#include "units/ScrollControl.h"
#include "units/UnitDataRuntime.h"

namespace slime {

std::int32_t splitHitCount(std::int32_t lv1, double base) {
    // Levels start at 1, so the quotient is never negative; it stays far below 2^31.
    return static_cast<std::int32_t>(std::log(static_cast<double>(lv1)) / std::log(base)) + 1;
}

void hitBossRepeatedly(ScrollControl& card, const BigInteger& dmg, std::int32_t times) {
    const bool isnear = card.runtimedata->attackType == 0;
    for (std::int32_t i = 0; i < times; ++i) deliverHitToBoss(&card, dmg, isnear);
}

}  // namespace slime
