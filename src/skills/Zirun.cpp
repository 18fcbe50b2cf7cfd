/*
 * Hands a share of the holder's population to the other cards in battle on a per-card timer.
 */
#include "skills/Zirun.h"

#include <cstdint>
#include <vector>

#include "battle/BattleManager.h"
#include "units/ScrollControl.h"
#include "units/UnitDataRuntime.h"

namespace slime {

void Zirun::onAddTo(ScrollControl& card) const {
    startTimer(card, period, [this](ScrollControl& holder) { skilldo(holder); });
}

void Zirun::onleave(ScrollControl& card) const { endTimer(card); }

void Zirun::skilldo(ScrollControl& card) const {
    const BattleManager* battle = BattleManager::ins;
    // Without a battle the tick is skipped, but the timer keeps running.
    if (battle == nullptr) return;
    // Read once before the loop, so each receiver gets the same gain even if a hook changes the
    // holder's population meanwhile.
    const std::int64_t count = card.runtimedata->Count;
    // 99 gives 1, 250 gives 2.
    const std::int64_t gain = count < 100 ? 1 : count / 100;
    // The cards of the tick's start; a gain hook cannot disturb the loop.
    const std::vector<ScrollControl*> cards = battle->BattleUnits;
    for (ScrollControl* other : cards) {
        if (other != &card) other->runtimedata->ChangeCount(other, gain, true);
    }
}

}  // namespace slime
