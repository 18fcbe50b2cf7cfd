/*
 * Checks that a bonus can be asked for at any time, even with no RemManager in existence, and is 0
 * unless the equipped memory gives it. The values are held in static state, so the tests start
 * from GameProcessState::reset().
 */
#include <gtest/gtest.h>

#include <set>

#include "progression/RemManager.h"
#include "scenes/GameProcessState.h"
#include "state/MemoryBonus.h"
#include "state/StaticStr.h"

namespace slime {
namespace {

const char* const bonusNames[] = {
    StaticStr::dnagetadd,      StaticStr::dnacostreduce,  StaticStr::remadd,
    StaticStr::skillgetreduce, StaticStr::neardmgadd,     StaticStr::fardmgadd,
    StaticStr::wholerebornadd, StaticStr::coincostreduce, StaticStr::dnaresearchadd,
    StaticStr::remexpadd,
};

TEST(getAdd, EveryBonusIsZeroBeforeAnyMemory) {
    GameProcessState::reset();
    ASSERT_EQ(RemManager::ins, nullptr);
    for (const char* name : bonusNames) {
        EXPECT_EQ(MemoryBonus::getAdd(name), 0.0) << name;
    }
    EXPECT_EQ(MemoryBonus::getAdd(""), 0.0);
}

TEST(getAdd, AnswersOnlyTheBonusesTheEquippedMemoryGives) {
    GameProcessState::reset();
    // Set by literal and read through the constant, which also ties the constant to the text used
    // in saves.
    MemoryBonus::equipAdd.set("近战伤害提升", 0.05);
    EXPECT_EQ(MemoryBonus::getAdd(StaticStr::neardmgadd), 0.05);
    EXPECT_EQ(MemoryBonus::getAdd("远程伤害提升"), 0.0);
    EXPECT_EQ(MemoryBonus::getAdd(""), 0.0);
    GameProcessState::reset();
    EXPECT_EQ(MemoryBonus::getAdd(StaticStr::neardmgadd), 0.0);
}

TEST(StaticStr, TheTenNamesAreDistinct) {
    // Strings, not pointers, so that the set compares the texts and not their addresses.
    const std::set<std::string> distinct(std::begin(bonusNames), std::end(bonusNames));
    EXPECT_EQ(distinct.size(), std::size(bonusNames));
}

}  // namespace
}  // namespace slime
