/*
 * Moves game time and wall time together, by the steps passed to advance.
 */
#include "platform/VirtualClock.h"

#include <cmath>
#include <stdexcept>

namespace slime {

std::int64_t VirtualClock::wallSeconds() const {
    return wallBase_ + static_cast<std::int64_t>(std::floor(wallElapsed_));
}

void VirtualClock::setWall(std::int64_t localSeconds) {
    wallBase_ = localSeconds;
    // Drops the old fraction, so the next second starts from the time just set.
    wallElapsed_ = 0;
}

void VirtualClock::advance(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) {
        throw std::invalid_argument("clock step must be a finite, non-negative number of seconds");
    }
    gameTime_ += seconds;
    wallElapsed_ += seconds;
}

}  // namespace slime
