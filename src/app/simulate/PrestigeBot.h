#pragma once

#include <cstddef>
#include <cstdint>

#include "app/simulate/GreedyBot.h"

namespace slime {

class PlayerView;

// The greedy player who also resets. A reborn once the gene points on offer are at least the
// gene points it holds and has spent on research (so its research at least doubles), once the
// boss fought has held for wallSeconds, or, climbSeconds after the last reset, once the offer is
// at least what that reset paid; never for less than minRebornPoints. A reincarnation once no
// boss beyond the best of this reincarnation has fallen for reincarnationStallSeconds and a reborn
// came since the last one: two simple ones, then a complete one, and so on. It equips the memory
// whose entries add up to the largest bonus, discards the weakest beyond keptMemories, and, with
// fragments enough, draws an extra skill for a species that has none, taking the first of the
// three offers.
class PrestigeBot : public GreedyBot {
public:
    void decide(BotHands& hands, double playedSeconds) override;

    static constexpr std::int64_t minRebornPoints = 1000;
    static constexpr double wallSeconds = 3600;
    // A climb back through bosses beaten before brings nothing new; after this long a reset that
    // pays as much as the last one is taken rather than waiting for the climb to pass its best.
    static constexpr double climbSeconds = 2 * 3600;
    // Research is what a reincarnation throws away: the bot gives reborns half a day to pass
    // the wall first.
    static constexpr double reincarnationStallSeconds = 14 * 3600;
    static constexpr int simplesPerWhole = 2;
    static constexpr std::size_t keptMemories = 12;
    static constexpr int discardsPerDecision = 3;

private:
    bool wantsReborn(PlayerView& view, double playedSeconds) const;
    bool reborn(BotHands& hands);
    bool reincarnate(BotHands& hands);
    static bool equipBestMemory(BotHands& hands);
    static bool discardWeakMemories(BotHands& hands);
    static bool drawExtraSkill(BotHands& hands);

    std::int32_t bestBoss_ = 0;
    double lastProgressAt_ = 0;
    double lastResetAt_ = 0;
    std::int32_t currentBoss_ = -1;
    double bossSince_ = 0;
    // Gene points the last reborn paid; 0 after a reincarnation.
    std::int64_t lastPaid_ = 0;
    int rebornsSinceReincarnation_ = 0;
    int simplesSinceWhole_ = 0;
};

}  // namespace slime
