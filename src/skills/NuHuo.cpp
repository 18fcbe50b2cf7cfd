#include "skills/NuHuo.h"

#include "skills/SkillCounter.h"
#include "units/ScrollControl.h"
#include "units/UnitDataRuntime.h"

namespace slime {

void NuHuo::onAddTo(ScrollControl& card) const {
    UnitDataRuntime& record = *card.runtimedata;
    subscribe(record.onAfterAttackedevent, "onhit",
              [this](ScrollControl* holder, std::int64_t loss) { onhit(holder, loss); });
    record.longdic.set(BaseID, 0);
}

void NuHuo::onleave(ScrollControl& card) const {
    UnitDataRuntime& record = *card.runtimedata;
    unsubscribe(record.onAfterAttackedevent, "onhit");
    record.longdic.erase(BaseID);
}

void NuHuo::onhit(ScrollControl* card, std::int64_t loss) const {
    UnitDataRuntime& record = *card->runtimedata;
    addToCounter(record, BaseID, loss);
    // Levels start at 1, so the division is safe.
    if (record.longdic.get(BaseID) <= record.attackAbility / record.lv1) return;
    // The growth is saved with the record; the counter starts again.
    record.attackAbility = addSaturated(record.attackAbility, record.attackAbility / 100);
    record.longdic.set(BaseID, 0);
}

}  // namespace slime
