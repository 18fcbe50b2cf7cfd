/*
 * Listens to the record's OnLvUp and raises the ability that was not levelled, saturating at the
 * integer limit instead of wrapping.
 */
#include "skills/Zhuozhuang.h"

#include <cstdint>
#include <vector>

#include "platform/numbers/SaturatingMath.h"
#include "units/ScrollControl.h"
#include "units/UnitDataRuntime.h"

namespace slime {

namespace {

// Half the next step of an ability, from the first entry of its growth list.
std::int64_t halfNextStep(const std::vector<std::int64_t>& grow) {
    // Integer halving: a first entry of 7 gives 3 and an entry of 1 gives 0. An empty list adds
    // nothing.
    return grow.empty() ? 0 : grow.front() / 2;
}

}  // namespace

void Zhuozhuang::onAddTo(ScrollControl& card) const {
    subscribe(card.runtimedata->OnLvUp, "onlvup",
              [this](UnitDataRuntime& record, bool isatk) { onlvup(record, isatk); });
}

void Zhuozhuang::onleave(ScrollControl& card) const {
    // The operation name must match the one in onAddTo, since it is half of the entry's key.
    unsubscribe(card.runtimedata->OnLvUp, "onlvup");
}

void Zhuozhuang::onlvup(UnitDataRuntime& record, bool isatk) const {
    // True means attack was levelled, so life gets the bonus.
    if (isatk) {
        record.liveAbility = addSaturated(record.liveAbility, halfNextStep(record.lifegrow));
    } else {
        record.attackAbility = addSaturated(record.attackAbility, halfNextStep(record.atkgrow));
    }
}

}  // namespace slime
