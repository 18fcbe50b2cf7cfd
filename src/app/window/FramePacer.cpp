/*
 * Splits the time since the latest frame start into a capped step and a rest, caught up or counted
 * as away.
 */
#include "app/window/FramePacer.h"

#include <algorithm>

namespace slime {

FramePacer::Step FramePacer::start(double now) {
    const double elapsed = std::max(0.0, now - last_);
    last_ = std::max(last_, now);
    const double played = std::min(elapsed, longestStep);
    const double rest = elapsed - played;
    if (elapsed > longestCatchUp) return {played, 0, rest};
    return {played, rest, 0};
}

}  // namespace slime
