#pragma once

#include <string>

#include "units/unitskillBase.h"

namespace slime {

// An extra attack every `jg` seconds, beside the card's own attack timer.
class Yantu : public unitskillBase {
public:
    // Period of the extra attack, seconds.
    float jg = 0;

    // Starts the card's timer.
    void onAddTo(ScrollControl& card) const override;
    // "{0}:\n" + Des with {0} = Name and {1} = jg.
    std::string getdes(const ScrollControl& card) const override;
    void onleave(ScrollControl& card) const override;

    // One full attack with all its hooks. The card's own timer is neither read nor moved, and
    // the population's slowing of the interval does not apply.
    void AttackEx(ScrollControl& card) const;
};

}  // namespace slime
