#pragma once

namespace slime {

class BotHands;

// A player the simulator runs: it looks at the game and taps, a few times per decision.
class SimulationBot {
public:
    virtual ~SimulationBot() = default;

    // One look at the screen and the taps that follow from it, at `playedSeconds` of game time
    // since the run began.
    virtual void decide(BotHands& hands, double playedSeconds) = 0;
    // After a decision at `playedSeconds` of the run: how many game seconds the player now
    // stays away with the game closed (0: it stays open).
    virtual double awayAfter(double /*playedSeconds*/) { return 0; }
};

}  // namespace slime
