#pragma once

#include <cstdint>
#include <string>

#include "units/unitskillBase.h"

namespace slime {

// Every `time` seconds, `per` of the population lost since the last tick comes back.
class NiePan : public unitskillBase {
public:
    // Period of the restoring timer, seconds.
    float time = 30;
    // Share of the gathered loss restored on each tick.
    double per = 0.5;

    // Gathers the losses in the record's longdic and starts the card's timer.
    void onAddTo(ScrollControl& card) const override;
    // "{0}:\n" + Des with {0} = Name and {1} = the loss gathered since the last tick.
    std::string getdes(const ScrollControl& card) const override;
    std::int64_t desInput(const ScrollControl& card) const override;
    void onleave(ScrollControl& card) const override;

    // After every population loss of the holder, whatever caused it.
    void onCountRecuce(ScrollControl* card, std::int64_t amount) const;
    // One tick: the share of the gathered loss comes back straight into Count, past the gain
    // hooks; the card text catches up on its next frame.
    void cycle(ScrollControl& card) const;
};

}  // namespace slime
