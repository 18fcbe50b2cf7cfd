#pragma once

#include "app/simulate/GreedyBot.h"

namespace slime {

// The player who looks in now and then: the game is open for visitSeconds, in which it plays
// as the greedy bot, then closed for awaySeconds, so the game's own offline gains carry it.
// Each visit starts the game anew from its title as a returning player would.
class IdleBot : public GreedyBot {
public:
    static constexpr double visitSeconds = 5 * 60;
    static constexpr double awaySeconds = 3 * 3600;

    void decide(BotHands& hands, double playedSeconds) override;
    double awayAfter(double playedSeconds) override;

private:
    bool open_ = false;
    double openedAt_ = 0;
};

}  // namespace slime
