#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "app/simulate/report/SimulationRun.h"

namespace slime {

class PlayerView;

// Watches one run of the game and writes down what the report shows: a sample of the
// currencies at every multiple of the sample interval, and each milestone when it happens.
// It reads what the driver's `state` and panels show only; it never changes the game.
class RunRecorder {
public:
    RunRecorder(SimulationRun& run, double sampleSeconds);

    // After every step of the run, at `playedSeconds` of game time since its start.
    void observe(PlayerView& view, double playedSeconds);
    // The next game time a sample is due at.
    // Samples due up to `playedSeconds`, taken from the game as it is now (the step ended on
    // the sample time).
    void sampleUpTo(PlayerView& view, double playedSeconds);
    // Those due before it: the game is closed until then, and what it is at that time is for
    // the game opened again to show.
    void sampleBefore(PlayerView& view, double playedSeconds);

private:
    struct Seen {
        std::int32_t bossid = 0;
        std::int64_t dna = 0;
        std::int64_t jiyi = 0;
        std::int32_t lunhuiTimes = 0;
        std::set<std::string> roster;
        std::set<std::int32_t> memories;
    };

    void takeSamples(PlayerView& view, double until);
    static std::optional<Seen> look(PlayerView& view);
    void compare(PlayerView& view, const Seen& before, const Seen& now, double at);
    void note(double at, const char* kind, std::string text, std::string value = {});
    SimulationSample sampleNow(PlayerView& view, double at) const;

    SimulationRun& run_;
    double interval_;
    double nextSample_ = 0;
    std::optional<Seen> last_;
    std::set<std::int32_t> killed_;
    int kills_ = 0;
    bool roomBuilt_ = false;
};

}  // namespace slime
