#include <gtest/gtest.h>

#include "progression/Citiao.h"
#include "progression/RemManager.h"
#include "scenes/GameProcessState.h"
#include "state/MemoryBonus.h"

namespace slime {
namespace {

class CitiaoTest : public testing::Test {
protected:
    CitiaoTest() { GameProcessState::reset(); }
    ~CitiaoTest() override { GameProcessState::reset(); }
};

TEST_F(CitiaoTest, BonusGrowsTenPercentPerQualityAndLinearlyWithTheLevel) {
    Citiao entry({"近战伤害提升", 1, 0.02}, 3);
    EXPECT_DOUBLE_EQ(entry.gettotal(), 0.026);
    entry.lv = 4;
    EXPECT_DOUBLE_EQ(entry.gettotal(), 0.104);
}

TEST_F(CitiaoTest, NeedOfALevelIsFiveLevelSquaredPlusTenLevelPlusFifty) {
    EXPECT_EQ(RemManager::getMaxExp(1), 65);
    EXPECT_EQ(RemManager::getMaxExp(2), 90);
    EXPECT_EQ(RemManager::getMaxExp(3), 125);
    // Past the 32-bit product the need keeps growing instead of wrapping below zero.
    EXPECT_GT(RemManager::getMaxExp(30000), RemManager::getMaxExp(29999));
}

TEST_F(CitiaoTest, OneGiftCanPayForSeveralLevelsAndWritesTheNewBonus) {
    Citiao entry({"近战伤害提升", 1, 0.02}, 0);
    entry.addExp(200);
    EXPECT_EQ(entry.lv, 3);
    EXPECT_EQ(entry.exp, 45);
    EXPECT_EQ(entry.totalexp, 200);
    EXPECT_DOUBLE_EQ(MemoryBonus::getAdd("近战伤害提升"), 0.06);
}

TEST_F(CitiaoTest, TheMultiplierScalesTheExperienceButNotTheTotal) {
    Citiao entry({"远程伤害提升", 0.5, 0.01}, 0);
    entry.addExp(130);
    EXPECT_EQ(entry.lv, 2);
    EXPECT_EQ(entry.exp, 0);
    EXPECT_EQ(entry.totalexp, 130);
}

TEST_F(CitiaoTest, AHugeGiftLevelsAtOnceAsFarAsLevelByLevelWould) {
    // Level by level: the reference the counted jump must agree with.
    Citiao walked({"近战伤害提升", 1, 0.01}, 0);
    for (int i = 0; i < 200; ++i) walked.addExp(1e7);
    Citiao jumped({"近战伤害提升", 1, 0.01}, 0);
    jumped.addExp(2e9);
    EXPECT_NEAR(jumped.lv, walked.lv, 1);
    EXPECT_GE(jumped.exp, 0);
    EXPECT_LT(jumped.exp, RemManager::getMaxExp(jumped.lv));
    // Gold of the last bosses: done at once, not in billions of steps.
    Citiao late({"近战伤害提升", 1, 0.01}, 0);
    late.addExp(1e30);
    EXPECT_GT(late.lv, 1'000'000);
}

}  // namespace
}  // namespace slime
