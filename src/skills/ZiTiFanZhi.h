#pragma once

#include "units/unitskillBase.h"

namespace slime {

// The population grows by 0.1 % + 1 every second.
class ZiTiFanZhi : public unitskillBase {
public:
    // Starts the card's one-second timer.
    void onAddTo(ScrollControl& card) const override;
    void onleave(ScrollControl& card) const override;

    // One tick: the gain goes through ChangeCount, then the card text is rewritten.
    void FanZhi(ScrollControl& card) const;

    static constexpr double period = 1;
};

}  // namespace slime
