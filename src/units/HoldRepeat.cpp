/*
 * Turns frames of holding into single beats by comparing the time held with the time the next beat
 * is due.
 */
#include "units/HoldRepeat.h"

namespace slime {

bool HoldRepeat::due(bool held, float dt) {
    if (!held) {
        held_ = 0;
        next_ = delay;
        // This also forgets the repeat, so swallowsClick() has to be asked before a frame with the
        // button up.
        repeated_ = false;
        return false;
    }
    held_ += dt;
    if (held_ < next_) return false;
    next_ += next_ < fastAfter ? slowEvery : fastEvery;
    // A first frame of 1 s moves next_ from 0.4 to 0.55, which is already past, so the next beat
    // is set to 1.15.
    if (next_ <= held_) next_ = held_ + (held_ < fastAfter ? slowEvery : fastEvery);
    repeated_ = true;
    return true;
}

bool HoldRepeat::swallowsClick() {
    const bool swallow = repeated_;
    repeated_ = false;
    return swallow;
}

}  // namespace slime
