/*
 * Derives wall time from a base second plus whole elapsed microseconds, and throws for refused
 * steps.
 */
#include "platform/engine/VirtualClock.h"

#include <stdexcept>

namespace slime {

std::int64_t VirtualClock::wallSeconds() const {
    // Integer division drops the unfinished second: 1'999'999 microseconds count as 1.
    return wallBase_ + wallElapsedMicros_ / 1'000'000;
}

void VirtualClock::setWall(std::int64_t localSeconds) {
    wallBase_ = localSeconds;
    wallElapsedMicros_ = 0;
    wallMicrosCarried_ = 0;
}

void VirtualClock::refuseStep() {
    throw std::invalid_argument("clock step must be a finite, non-negative number of seconds");
}

}  // namespace slime
