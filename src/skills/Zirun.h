#pragma once

#include "units/unitskillBase.h"

namespace slime {

// Every 3 seconds every other species gains the holder's population ÷ 100, at least 1.
class Zirun : public unitskillBase {
public:
    // Starts the card's three-second timer.
    void onAddTo(ScrollControl& card) const override;
    void onleave(ScrollControl& card) const override;

    // One tick: each other card of the battle list, in list order, gains through ChangeCount;
    // the holder gains nothing.
    void skilldo(ScrollControl& card) const;

    static constexpr double period = 3;
};

}  // namespace slime
