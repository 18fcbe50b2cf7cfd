#pragma once

#include <chrono>
#include <iosfwd>
#include <string>

namespace slime {

// The simulator's progress on standard error: game hours done of the run, the rate in game
// hours per real second and the real time left. On a terminal one line is redrawn a few times
// a second; otherwise a line is written at every tenth of the run. Only the terminal sees real
// time: nothing of it reaches the report.
class ProgressBar {
public:
    ProgressBar(std::ostream& out, bool terminal);

    // A new run of `totalSeconds` of game time, named `title` (bot and seed).
    void start(std::string title, double totalSeconds);
    void update(double playedSeconds);
    // The run ended (or stopped) at `playedSeconds`.
    void finish(double playedSeconds);

private:
    void draw(double playedSeconds, bool last);

    using Clock = std::chrono::steady_clock;
    std::ostream& out_;
    bool terminal_;
    std::string title_;
    double total_ = 0;
    Clock::time_point began_;
    Clock::time_point drawn_;
    int tenthsShown_ = 0;
};

}  // namespace slime
