#pragma once

namespace slime {

// The members "roster" and "boss" of the headless driver's `state` answer: the owned species
// in roster order and the current boss (its life as decimal text, like "Exp"). Outside a
// battle the roster is empty and the boss null.
class BattleStateReport {
public:
    // Adds both members (StateReporters does, at their place in the answer).
    static void registerAll();
};

}  // namespace slime
