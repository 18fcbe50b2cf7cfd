/*
 * Defines the battle's shared state, which starts unpaused and without a battle.
 */
#include "units/CardBattle.h"

namespace slime {

bool CardBattle::pause = false;
Dictionary<std::string, std::vector<ScrollControl*>> CardBattle::unitlists;
CardBattle* CardBattle::current = nullptr;

}  // namespace slime
