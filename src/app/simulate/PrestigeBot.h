#pragma once

#include <cstddef>
#include <cstdint>

#include "app/simulate/GreedyBot.h"

namespace slime {

// The greedy player who also resets. A reborn as soon as the gene points on offer at least
// double what it has put into research (the points held plus those spent on the research
// levels it owns), or, with at least minRebornPoints on offer, once no boss beyond the best of
// this reincarnation has fallen for stallSeconds since the last reset. A reincarnation once
// reborns no longer get it further (stallsPerReincarnation such stretches): two simple ones,
// then a complete one, and so on. It equips the memory whose entries add up to the largest
// bonus, discards the weakest beyond keptMemories, and, with fragments enough, draws an extra skill
// for a species that has none, taking the first of the three offers.
class PrestigeBot : public GreedyBot {
public:
    void decide(BotHands& hands, double playedSeconds) override;

    static constexpr std::int64_t minRebornPoints = 1000;
    static constexpr double stallSeconds = 3600;
    static constexpr int stallsPerReincarnation = 3;
    static constexpr int simplesPerWhole = 2;
    static constexpr std::size_t keptMemories = 12;
    static constexpr int discardsPerDecision = 3;

private:
    bool reborn(BotHands& hands);
    bool reincarnate(BotHands& hands);
    static bool equipBestMemory(BotHands& hands);
    static bool discardWeakMemories(BotHands& hands);
    static bool drawExtraSkill(BotHands& hands);

    std::int32_t bestBoss_ = 0;
    double lastProgressAt_ = 0;
    double lastResetAt_ = 0;
    int rebornsSinceReincarnation_ = 0;
    int simplesSinceWhole_ = 0;
};

}  // namespace slime
