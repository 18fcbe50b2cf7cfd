#pragma once

#include <cmath>
#include <cstdint>

namespace slime {

// The one clock of the game: game time and the local wall clock move together, and only
// when advanced, so tests and the headless driver can run hours in milliseconds.
class VirtualClock {
public:
    // Seconds of game time since the engine started.
    double gameTime() const { return gameTime_; }
    // Local wall clock in whole seconds since the epoch (local time, no zone applied).
    std::int64_t wallSeconds() const;
    // Sets the wall clock (--clock, or the real time at start); game time is untouched.
    // Until set, the wall clock starts at 0.
    void setWall(std::int64_t localSeconds);
    // Moves game time and the wall clock forward; a negative or non-finite step throws
    // std::invalid_argument, because time never runs backwards.
    void advance(double seconds) {
        if (!std::isfinite(seconds) || seconds < 0) refuseStep();
        gameTime_ += seconds;
        // The rounding of each step is carried into the next, so a day of 1/60 s frames lands
        // on the day exactly instead of drifting by a third of a microsecond a frame.
        const double micros = seconds * 1e6 + wallMicrosCarried_;
        const std::int64_t whole = roundHalfAway(micros);
        wallMicrosCarried_ = micros - static_cast<double>(whole);
        wallElapsedMicros_ += whole;
    }

private:
    [[noreturn]] static void refuseStep();
    // std::llround without the library call, every frame: the same result for every value a
    // step gives (half away from zero; x minus its truncation is exact).
    static std::int64_t roundHalfAway(double x) {
        auto whole = static_cast<std::int64_t>(x);
        const double rest = x - static_cast<double>(whole);
        if (rest >= 0.5) ++whole;
        if (rest <= -0.5) --whole;
        return whole;
    }

    double gameTime_ = 0;
    std::int64_t wallBase_ = 0;
    // Whole microseconds since wallBase_ was set: summing 1/60 s frames as doubles would land
    // a hair below each second and show the wall clock one second late.
    std::int64_t wallElapsedMicros_ = 0;
    // What the rounding to whole microseconds left over, between -0.5 and 0.5.
    double wallMicrosCarried_ = 0;
};

}  // namespace slime
