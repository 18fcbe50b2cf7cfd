#pragma once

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
    void advance(double seconds);

private:
    double gameTime_ = 0;
    std::int64_t wallBase_ = 0;
    // Whole microseconds since wallBase_ was set: summing 1/60 s frames as doubles would land
    // a hair below each second and show the wall clock one second late.
    std::int64_t wallElapsedMicros_ = 0;
    // What the rounding to whole microseconds left over, between -0.5 and 0.5.
    double wallMicrosCarried_ = 0;
};

}  // namespace slime
