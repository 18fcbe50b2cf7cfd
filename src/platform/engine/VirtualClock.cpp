#include "platform/engine/VirtualClock.h"

#include <cmath>
#include <stdexcept>

namespace slime {

namespace {

// std::llround without the library call, every step: the same result for every value a step
// gives (half away from zero; x minus its truncation is exact).
std::int64_t roundHalfAway(double x) {
    auto whole = static_cast<std::int64_t>(x);
    const double rest = x - static_cast<double>(whole);
    if (rest >= 0.5) ++whole;
    if (rest <= -0.5) --whole;
    return whole;
}

}  // namespace

std::int64_t VirtualClock::wallSeconds() const {
    return wallBase_ + wallElapsedMicros_ / 1'000'000;
}

void VirtualClock::setWall(std::int64_t localSeconds) {
    wallBase_ = localSeconds;
    wallElapsedMicros_ = 0;
    wallMicrosCarried_ = 0;
}

void VirtualClock::advance(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) {
        throw std::invalid_argument("clock step must be a finite, non-negative number of seconds");
    }
    gameTime_ += seconds;
    // The rounding of each step is carried into the next, so a day of 1/60 s frames lands on
    // the day exactly instead of drifting by a third of a microsecond a frame.
    const double micros = seconds * 1e6 + wallMicrosCarried_;
    const std::int64_t whole = roundHalfAway(micros);
    wallMicrosCarried_ = micros - static_cast<double>(whole);
    wallElapsedMicros_ += whole;
}

}  // namespace slime
