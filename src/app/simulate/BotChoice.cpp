#include "app/simulate/BotChoice.h"

#include "app/simulate/GreedyBot.h"

namespace slime {

std::unique_ptr<SimulationBot> BotChoice::make(std::string_view name) {
    if (name == "greedy") return std::make_unique<GreedyBot>();
    return nullptr;
}

std::string BotChoice::names() { return "greedy"; }

}  // namespace slime
