#pragma once

#include "units/unitskillBase.h"

namespace slime {

class BigInteger;

// After each default attack, a ranged hit whose attack figure is population × survival level.
class Hualiu : public unitskillBase {
public:
    void onAddTo(ScrollControl& card) const override;
    void onleave(ScrollControl& card) const override;

    // After a default attack (an attack replaced through NormalAttack2 raises no AfterAttack);
    // the damage of that attack is not used.
    void attack(ScrollControl* card, const BigInteger& dmg) const;
};

}  // namespace slime
