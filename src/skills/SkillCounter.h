#pragma once

#include <cstdint>
#include <string>

#include "platform/numbers/SaturatingMath.h"
#include "units/UnitDataRuntime.h"

namespace slime {

// Adds `amount` to the record's counter `id` (a skill's BaseID), opening it at 0 when absent.
// A counter that keeps growing stops at the 64-bit limit instead of wrapping to negative.
inline void addToCounter(UnitDataRuntime& record, const std::string& id, std::int64_t amount) {
    std::int64_t& counter = record.longdic[id];
    counter = addSaturated(counter, amount);
}

}  // namespace slime
