#pragma once

#include "units/unitskillBase.h"

namespace slime {

// Every tap on the boss: an extra hit of attack ability × survival level, whatever the
// population and the formula slots.
class ClickSkill : public unitskillBase {
public:
    // Subscribes this card's strike to the boss taps; the handler is kept in actdic.
    void onAddTo(ScrollControl& card) const override;
    void onleave(ScrollControl& card) const override;

    void strike(ScrollControl& card) const;
};

}  // namespace slime
