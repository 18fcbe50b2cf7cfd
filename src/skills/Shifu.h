#pragma once

#include <cstdint>
#include <string>

#include "units/UnitDataRuntime.h"
#include "units/unitskillBase.h"

namespace slime {

// Losses smaller than `bl` × survival level are ignored.
class Shifu : public unitskillBase {
public:
    // Loss threshold per survival level.
    std::int32_t bl = 0;

    // Joins the record's onBeforeAttacked, next to any handler already there.
    void onAddTo(ScrollControl& card) const override;
    // "{0}:\n" + Des with {0} = Name and {1} = bl.
    std::string getdes(const ScrollControl& card) const override;
    void onleave(ScrollControl& card) const override;

    // On every hit: stores the species' normal loss, or 0 when it is below the threshold.
    void skilldo(ScrollControl* card, const UnitDataRuntime::CountRef& damage,
                 const UnitDataRuntime::CountRef& loss) const;
};

}  // namespace slime
