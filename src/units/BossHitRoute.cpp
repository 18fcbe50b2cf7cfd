#include "units/BossHitRoute.h"

#include "units/CardBattle.h"

namespace slime {

void deliverHitToBoss(ScrollControl* card, const BigInteger& dmg, bool isnear) {
    // Outside a battle (no scene, or a record tested alone) a hit has nobody to land on.
    if (CardBattle::current == nullptr || card == nullptr) return;
    CardBattle::current->hitBoss(*card, dmg, isnear);
}

}  // namespace slime
