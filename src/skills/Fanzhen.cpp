#include "skills/Fanzhen.h"

#include <vector>

#include "battle/BattleManager.h"
#include "skills/Leiji.h"
#include "units/ScrollControl.h"
#include "units/UnitDataRuntime.h"

namespace slime {

void Fanzhen::onAddTo(ScrollControl& card) const {
    subscribe(card.runtimedata->onAfterAttackedevent, "skilldo",
              [this](ScrollControl* holder, std::int64_t loss) { skilldo(holder, loss); });
}

void Fanzhen::onleave(ScrollControl& card) const {
    unsubscribe(card.runtimedata->onAfterAttackedevent, "skilldo");
}

void Fanzhen::skilldo(ScrollControl* /*card*/, std::int64_t /*loss*/) const {
    const std::vector<ScrollControl*>* holders =
        BattleManager::unitlists.find(std::string(Leiji::holdersId));
    if (holders == nullptr) return;
    // The holders at the time of the hit strike; whatever their attacks set off cannot
    // disturb the loop.
    const std::vector<ScrollControl*> striking = *holders;
    for (ScrollControl* holder : striking) holder->NormalAttack();
}

}  // namespace slime
