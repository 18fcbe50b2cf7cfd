/*
 * Stamps the first decision of a visit, plays on as GreedyBot, and ends the visit at the first
 * awayAfter() call 300 or more seconds later.
 */
#include "app/simulate/IdleBot.h"

namespace slime {

void IdleBot::decide(BotHands& hands, double playedSeconds) {
    if (!open_) {
        open_ = true;
        openedAt_ = playedSeconds;
    }
    GreedyBot::decide(hands, playedSeconds);
}

double IdleBot::awayAfter(double playedSeconds) {
    if (!open_ || playedSeconds - openedAt_ < visitSeconds) return 0;
    open_ = false;
    return awaySeconds;
}

}  // namespace slime
