/*
 * Maps exact, case-sensitive names to newly made bots that the caller owns; a bot added to make()
 * must be added to names() by hand.
 */
#include "app/simulate/BotChoice.h"

#include "app/simulate/GreedyBot.h"
#include "app/simulate/IdleBot.h"
#include "app/simulate/PrestigeBot.h"

namespace slime {

std::unique_ptr<SimulationBot> BotChoice::make(std::string_view name) {
    if (name == "greedy") return std::make_unique<GreedyBot>();
    if (name == "prestige") return std::make_unique<PrestigeBot>();
    if (name == "idle") return std::make_unique<IdleBot>();
    return nullptr;
}

std::string BotChoice::names() { return "greedy, prestige, idle"; }

}  // namespace slime
