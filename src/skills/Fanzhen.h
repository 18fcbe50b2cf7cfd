#pragma once

#include <cstdint>

#include "units/unitskillBase.h"

namespace slime {

// Whenever the holder is hit, every holder of Leiji attacks once.
class Fanzhen : public unitskillBase {
public:
    void onAddTo(ScrollControl& card) const override;
    void onleave(ScrollControl& card) const override;

    // After the holder's loss is known, before it is applied; the loss itself is not used.
    void skilldo(ScrollControl* card, std::int64_t loss) const;
};

}  // namespace slime
