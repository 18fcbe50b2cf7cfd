/*
 * Two callbacks share one counter in the record's longdic, kept under BaseID: a loss adds to it,
 * and a timer tick empties it and returns a part to the population. The methods keep no state in
 * the skill object, so the gathered losses stay separate for each record.
 */
#include "skills/NiePan.h"

#include "platform/numbers/SaturatingMath.h"
#include "skills/SkillCounter.h"
#include "units/ScrollControl.h"
#include "units/UnitDataRuntime.h"

namespace slime {

void NiePan::onAddTo(ScrollControl& card) const {
    UnitDataRuntime& record = *card.runtimedata;
    subscribe(
        record.AfterCountReduce, "onCountRecuce",
        [this](ScrollControl* holder, std::int64_t amount) { onCountRecuce(holder, amount); });
    // A counter already there is kept.
    if (!record.longdic.contains(BaseID)) record.longdic.set(BaseID, 0);
    startTimer(card, time, [this](ScrollControl& holder) { cycle(holder); });
}

std::string NiePan::getdes(const ScrollControl& card) const {
    return namedDes(card.runtimedata->longdic.get(BaseID));
}

std::int64_t NiePan::desInput(const ScrollControl& card) const {
    return card.runtimedata->longdic.get(BaseID);
}

void NiePan::onleave(ScrollControl& card) const {
    UnitDataRuntime& record = *card.runtimedata;
    endTimer(card);
    // Erased so that a later onAddTo starts from 0 and not from old losses.
    record.longdic.erase(BaseID);
    unsubscribe(record.AfterCountReduce, "onCountRecuce");
}

void NiePan::onCountRecuce(ScrollControl* card, std::int64_t amount) const {
    addToCounter(*card->runtimedata, BaseID, amount);
}

void NiePan::cycle(ScrollControl& card) const {
    UnitDataRuntime& record = *card.runtimedata;
    const std::int64_t gathered = record.longdic.get(BaseID);
    record.longdic.set(BaseID, 0);
    // With per = 0.5 a gathered loss of 7 returns 3; the counter is already back at 0, so the
    // other 4 never return.
    record.Count =
        addSaturated(record.Count, truncateSaturated(per * static_cast<double>(gathered)));
}

}  // namespace slime
