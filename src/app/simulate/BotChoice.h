#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace slime {

class SimulationBot;

// The bots by the names `--bot` takes.
class BotChoice {
public:
    // Null for a name that is not a bot.
    static std::unique_ptr<SimulationBot> make(std::string_view name);
    // "greedy, prestige, idle": for messages.
    static std::string names();
};

}  // namespace slime
