#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/simulate/report/SimulationRun.h"
#include "platform/time/DateTime.h"

namespace slime {

class ProgressBar;
class SimulationBot;

// One run: a fresh process state and a store of its own (new, or a copy of a given save),
// the game started from its title, and the bot deciding every few game seconds between advances
// of the driver's own frames.
class SimulationSession {
public:
    struct Setup {
        std::string botName;
        std::uint32_t seed = 1;
        DateTime clock;
        double hours = 1;
        double sampleSeconds = 60;
        std::optional<std::string> dataDir;
        std::optional<std::string> startStore;  // copied, never opened itself
    };

    // Game seconds between two decisions of the bot.
    static constexpr double decisionSeconds = 10;

    explicit SimulationSession(Setup setup);

    // Plays the run; stops early (marked interrupted) on SIGINT or SIGTERM. Null with the reason
    // in `error` when the game cannot start (bad data, unreadable start store, no bot).
    std::optional<SimulationRun> play(SimulationBot& bot, ProgressBar* progress,
                                      std::string& error);

    // Every driver command of the run, in order, once play() has run with recording on: fed
    // to the headless driver, they replay the run.
    void record(bool on) { recording_ = on; }
    const std::vector<std::string>& commands() const { return commands_; }

private:
    Setup setup_;
    bool recording_ = false;
    std::vector<std::string> commands_;
};

}  // namespace slime
