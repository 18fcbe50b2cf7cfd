#pragma once

#include <cstdint>

#include "units/unitskillBase.h"

namespace slime {

class BigInteger;

// Sacrifices `ss` of the population before each attack; the damage is multiplied by `bl`.
class ShiHuo : public unitskillBase {
public:
    // Multiplier of the damage.
    double bl = 1.5;
    // Share of the population sacrificed before each attack.
    double ss = 0.1;

    // Fills CalcDmgAct and sacrifices before every attack (BeforAttack).
    void onAddTo(ScrollControl& card) const override;
    void onleave(ScrollControl& card) const override;

    // At the start of every attack, replaced or not: the loss goes through ChangeCount, so the
    // attack that follows already sees the smaller population.
    void beforeAttack(ScrollControl* card) const;
    // (bl × atk) × cnt in floating point, truncated.
    BigInteger CalcDmg(ScrollControl* card, std::int64_t atk, std::int64_t cnt) const;
};

}  // namespace slime
