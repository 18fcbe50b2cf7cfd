/*
 * Splits the time since the last frame: a gap of 2 seconds gives 0.25 played and 1.75 lost.
 */
#include "app/window/FramePacer.h"

#include <algorithm>

namespace slime {

FramePacer::Step FramePacer::start(double now) {
    const double elapsed = std::max(0.0, now - last_);
    // Never moves back, so an earlier `now` yields a zero step.
    last_ = std::max(last_, now);
    const double played = std::min(elapsed, longestStep);
    return {played, elapsed - played};
}

}  // namespace slime
