/*
 * Checks the experience multiplier, which starts at 1 and grows with the research level, itself
 * scaled by the gene research bonus.
 */
#include <gtest/gtest.h>

#include "scenes/GameProcessState.h"
#include "state/DataManager.h"
#include "state/MemoryBonus.h"
#include "state/StaticStr.h"

namespace slime {
namespace {

TEST(ExpGain, ResearchLevelScaledByTheGeneResearchBonus) {
    const struct {
        std::optional<int> level;  // nothing: no "经验获取" entry
        std::optional<double> bonus;
        // The result is 1 + level / 100 * (1 + bonus): level 10 with 0.5 gives 1 + 0.1 * 1.5 =
        // 1.15, and 250 with 0.2 gives 1 + 2.5 * 1.2 = 4. Without a level the bonus has nothing to
        // scale.
        double expected;
    } cases[] = {
        {std::nullopt, std::nullopt, 1.0}, {0, std::nullopt, 1.0},
        {10, std::nullopt, 1.1},           {10, 0.5, 1.15},
        {std::nullopt, 0.5, 1.0},          {250, 0.2, 4.0},
    };
    for (const auto& c : cases) {
        // Clears the entries of the previous case, so an absent level or bonus is really absent.
        GameProcessState::reset();
        if (c.level) DataManager::intdic.set("经验获取", *c.level);
        if (c.bonus) MemoryBonus::equipAdd.set(StaticStr::dnaresearchadd, *c.bonus);
        // A bonus of another kind does not count.
        MemoryBonus::equipAdd.set(StaticStr::neardmgadd, 9.0);
        EXPECT_DOUBLE_EQ(DataManager::ExpGain(), c.expected)
            << "level " << c.level.value_or(-1) << " bonus " << c.bonus.value_or(-1);
    }
    GameProcessState::reset();
}

}  // namespace
}  // namespace slime
