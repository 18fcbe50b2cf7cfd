#include "units/BossHitRoute.h"

namespace slime {

// No battle manager, hence no boss, exists yet: a hit has nobody to land on. The battle module
// takes over this definition when it builds the boss.
void deliverHitToBoss(ScrollControl* card, const BigInteger& dmg, bool isnear) {
    (void)card;
    (void)dmg;
    (void)isnear;
}

}  // namespace slime
