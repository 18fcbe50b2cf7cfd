#pragma once

#include <cstdint>

#include "units/ScrollControl.h"
#include "units/UnitDataRuntime.h"

namespace slime {

// The species' normal loss to a hit of the damage `damage` holds now (a filled CalcReduce
// included): what a skill in onBeforeAttacked starts from, since with any handler there the
// hit handling no longer computes it.
inline std::int64_t normalHitLoss(const ScrollControl& card,
                                  const UnitDataRuntime::CountRef& damage) {
    const UnitDataRuntime& record = *card.runtimedata;
    return record.onBeHit(damage.getvalue(), record.liveAbility, *record.dnadata);
}

}  // namespace slime
