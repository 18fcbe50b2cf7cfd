#include "battle/BossHitRoute.h"

#include "battle/BattleManager.h"
#include "battle/BossObject.h"
#include "units/ScrollControl.h"

namespace slime {

void deliverHitToBoss(ScrollControl* card, const BigInteger& dmg, bool isnear) {
    // Outside a battle (no scene, or a record tested alone) a hit has nobody to land on.
    BattleManager* battle = BattleManager::ins;
    if (battle == nullptr || battle->boss == nullptr || card == nullptr) return;
    battle->boss->BeAttacked(*card, dmg, isnear);
}

}  // namespace slime
