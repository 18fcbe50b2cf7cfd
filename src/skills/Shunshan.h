#pragma once

#include <cstdint>
#include <string>

#include "units/UnitDataRuntime.h"
#include "units/unitskillBase.h"

namespace slime {

// With chance `jl` a loss is divided by `bl`.
class Shunshan : public unitskillBase {
public:
    // Divisor of a loss when the chance hits; at least 1.
    std::int32_t bl = 0;
    // Chance per hit, from 0 to 1.
    double jl = 0;

    // Joins the record's onBeforeAttacked, next to any handler already there.
    void onAddTo(ScrollControl& card) const override;
    // "{0}:\n" + Des with {0} = Name, {1} = bl and {2} = the chance in percent.
    std::string getdes(const ScrollControl& card) const override;
    void onleave(ScrollControl& card) const override;

    // On every hit: stores the species' normal loss, divided by bl when a fresh draw from
    // [0, 1) is at most jl.
    void skilldo(ScrollControl* card, const UnitDataRuntime::CountRef& damage,
                 const UnitDataRuntime::CountRef& loss) const;
    // The loss stored for a hit whose normal loss is `normal` and whose draw is `r`.
    std::int64_t lossAfterDraw(std::int64_t normal, double r) const;
};

}  // namespace slime
