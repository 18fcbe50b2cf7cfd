#pragma once

namespace slime {

// The members of the headless driver's `state` answer that the game state provides.
class StateReporters {
public:
    static void registerAll();
};

}  // namespace slime
