#pragma once

#include <cstdint>

namespace slime {

class BigInteger;
class ScrollControl;

// Shared by the skills that split one attack into several hits on the boss.

// Number of hits at attack level `lv1`: one more for every power of `base` the level reaches,
// (ln(lv1) / ln(base)) truncated, + 1.
std::int32_t splitHitCount(std::int32_t lv1, double base);

// Hits the boss `times` times with `dmg`. The melee flag is read once, before the first hit, so
// every hit of one attack is of the same kind; each melee hit draws its own counter-attack.
void hitBossRepeatedly(ScrollControl& card, const BigInteger& dmg, std::int32_t times);

}  // namespace slime
