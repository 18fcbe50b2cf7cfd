#pragma once

#include <cstddef>
#include <cstdint>

#include "app/simulate/GreedyBot.h"

namespace slime {

class PlayerView;

// The greedy player who also resets, when a reset pays. A reborn once the gene points on
// offer are at least the gene points it holds and has spent on research (its research at least
// doubles), or once this run has reached no boss beyond its best for stallSeconds and the offer
// adds at least stalledShare to the research; never for less than minRebornPoints. A
// reincarnation once no boss beyond the best of this reincarnation has fallen for
// reincarnationStallSeconds and a reborn came since the last one: two simple ones, then a
// complete one, and so on. Research goes to the level of the best worth per gene point
// (researchWorth). It equips the memory whose entries add up to the largest bonus, discards the
// weakest beyond keptMemories, and, while the fragments pay for a draw, draws an extra skill for
// the strongest species that has none, else draws again for the strongest hitter. Stalled
// resets wait while the boss fought is worn down soon enough (chipHorizonSeconds).
class PrestigeBot : public GreedyBot {
public:
    void decide(BotHands& hands, double playedSeconds) override;

    static constexpr std::int64_t minRebornPoints = 1000;
    // A run that stands this long at its best boss is stalled; a reborn then pays when it adds
    // this share to the research (a doubling would take ever longer to come).
    static constexpr double stallSeconds = 1.5 * 3600;
    static constexpr double stalledShare = 0.25;
    // Research is what a reincarnation throws away: the bot gives reborns half a day to pass
    // the wall first.
    static constexpr double reincarnationStallSeconds = 14 * 3600;
    static constexpr int simplesPerWhole = 2;
    // A boss's life stays down between hits, so a roster that wears a wall down passes it by
    // standing there: no stalled reset while the boss fought falls within chipHorizonSeconds at
    // the pace of the last chipSampleSeconds or more (a reset would throw the worn life away).
    static constexpr double chipHorizonSeconds = 24 * 3600;
    static constexpr double chipSampleSeconds = 600;
    // A reborn pays far more than three levels a look can spend in an hour.
    static constexpr int researchPerDecision = 40;
    static constexpr std::size_t keptMemories = 12;
    static constexpr int discardsPerDecision = 3;

private:
    bool wantsReborn(PlayerView& view, double playedSeconds) const;
    bool reborn(BotHands& hands);
    bool reincarnate(BotHands& hands);
    static bool equipBestMemory(BotHands& hands);
    static bool discardWeakMemories(BotHands& hands);
    static bool drawExtraSkill(BotHands& hands);

    void startRun(double playedSeconds);
    void watchBoss(std::int32_t boss, double life, double playedSeconds);
    bool bossFallsSoon(double playedSeconds) const;

    // The best boss of this reincarnation, and since when.
    std::int32_t bestBoss_ = 0;
    double lastProgressAt_ = 0;
    // The best boss since the last reset, and since when.
    std::int32_t runBest_ = 0;
    double runProgressAt_ = 0;
    int rebornsSinceReincarnation_ = 0;
    int simplesSinceWhole_ = 0;
    // The boss fought, its life when first seen and now.
    std::int32_t watchedBoss_ = -1;
    double watchedSince_ = 0;
    double watchedLifeThen_ = 0;
    double watchedLife_ = 0;
};

}  // namespace slime
