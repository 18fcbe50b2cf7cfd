#include "platform/engine/VirtualClock.h"

#include <cmath>
#include <stdexcept>

namespace slime {

std::int64_t VirtualClock::wallSeconds() const {
    return wallBase_ + wallElapsedMicros_ / 1'000'000;
}

void VirtualClock::setWall(std::int64_t localSeconds) {
    wallBase_ = localSeconds;
    wallElapsedMicros_ = 0;
}

void VirtualClock::advance(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) {
        throw std::invalid_argument("clock step must be a finite, non-negative number of seconds");
    }
    gameTime_ += seconds;
    wallElapsedMicros_ += std::llround(seconds * 1e6);
}

}  // namespace slime
