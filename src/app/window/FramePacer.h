#pragma once

namespace slime {

// Real time in, game time steps out. Frames come 60 times a second while the window shows,
// 5 times a second while it is hidden or minimised (the game goes on, the battery rests).
// A stall longer than longestStep (a page the browser hid, a suspended laptop, a debugger) is
// not played as one huge frame: the game takes longestStep, then catches up on the rest in
// hidden frames when the stall was short, or counts all of it as time away (as if the game had
// been closed) when it was longer than longestCatchUp.
class FramePacer {
public:
    static constexpr double shownPeriod = 1.0 / 60;
    static constexpr double hiddenPeriod = 1.0 / 5;
    static constexpr double longestStep = 0.25;
    static constexpr double longestCatchUp = 60;

    struct Step {
        double seconds = 0;  // game time of this frame
        double behind = 0;   // real time to play after it, in frames of hiddenPeriod at most
        double away = 0;     // real time the game does not play: time away
    };

    explicit FramePacer(double now) : last_(now) {}

    // The frame that starts at `now` (seconds of a monotonic clock).
    Step start(double now);
    // When the next frame is due.
    double nextFrameAt(bool shown) const { return last_ + (shown ? shownPeriod : hiddenPeriod); }

private:
    double last_;
};

}  // namespace slime
