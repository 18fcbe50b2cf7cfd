#pragma once

#include <cstdint>

#include "units/unitskillBase.h"

namespace slime {

// Attack ability +1 % each time the losses gathered exceed attack ability ÷ attack level.
class NuHuo : public unitskillBase {
public:
    void onAddTo(ScrollControl& card) const override;
    void onleave(ScrollControl& card) const override;

    // On every hit the holder takes: at most one growth step per hit, however large the loss.
    void onhit(ScrollControl* card, std::int64_t loss) const;
};

}  // namespace slime
