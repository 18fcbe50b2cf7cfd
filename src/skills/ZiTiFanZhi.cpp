/*
 * Breeds a card's population on a per-card timer, with each gain computed from the current Count,
 * so that growth compounds.
 */
#include "skills/ZiTiFanZhi.h"

#include <cstdint>

#include "platform/numbers/SaturatingMath.h"
#include "units/ScrollControl.h"
#include "units/UnitDataRuntime.h"

namespace slime {

void ZiTiFanZhi::onAddTo(ScrollControl& card) const {
    startTimer(card, period, [this](ScrollControl& holder) { FanZhi(holder); });
}

void ZiTiFanZhi::onleave(ScrollControl& card) const { endTimer(card); }

void ZiTiFanZhi::FanZhi(ScrollControl& card) const {
    UnitDataRuntime& record = *card.runtimedata;
    // The one on top keeps even a lone slime breeding.
    const std::int64_t gain =
        addSaturated(truncateSaturated(static_cast<double>(record.Count) * 0.001), 1);
    // A Count of 2500 gives 2 + 1 = 3, while anything from 0 to 999 gives 1.
    record.ChangeCount(&card, gain, true);
    card.refreshUI();
}

}  // namespace slime
