/*
 * Checks what the skill adds to a level-up: the ability being raised gains its own next step,
 * while the other one gains half of its next step without using that step up. The tests take a
 * unit's runtime record from the fixture's holder, call levelup on it and compare both abilities
 * with the values read before the call.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "SkillFixture.h"
#include "skills/Zhuozhuang.h"

namespace slime {
namespace {

class ZhuozhuangTest : public SkillFixture {
protected:
    Zhuozhuang zhuozhuang;

    ZhuozhuangTest() { zhuozhuang.BaseID = "zhuozhuang"; }
};

TEST_F(ZhuozhuangTest, EveryLevelUpAlsoRaisesTheOtherAbilityByHalfItsNextStep) {
    struct Case {
        bool isatk;
        std::int64_t otherNextStep;
        std::int64_t otherGain;
    };
    // The half is rounded down: 7 adds 3, 9 adds 4, and a step of 1 adds nothing.
    const Case cases[] = {{true, 7, 3}, {true, 1, 0}, {false, 9, 4}, {false, 40, 20}};
    for (const Case& c : cases) {
        UnitDataRuntime& record = *holder(zhuozhuang, 1).runtimedata;
        (c.isatk ? record.lifegrow : record.atkgrow).set(0, c.otherNextStep);
        const std::int64_t attack = record.attackAbility;
        const std::int64_t life = record.liveAbility;
        const std::int64_t ownStep = (c.isatk ? record.atkgrow : record.lifegrow).front();

        record.levelup(c.isatk, 0);

        EXPECT_EQ(record.attackAbility, attack + (c.isatk ? ownStep : c.otherGain)) << c.isatk;
        EXPECT_EQ(record.liveAbility, life + (c.isatk ? c.otherGain : ownStep)) << c.isatk;
        // The other ability's own next level-up still brings its full step.
        EXPECT_EQ((c.isatk ? record.lifegrow : record.atkgrow).front(), c.otherNextStep);
    }
}

TEST_F(ZhuozhuangTest, TheAddedAbilityStaysAfterTheSkillLeaves) {
    UnitDataRuntime& record = *holder(zhuozhuang, 1).runtimedata;
    ScrollControl& card = *BattleManager::battleunitsdic.get(record.UnitBaseID);
    record.lifegrow.set(0, 10);
    const std::int64_t life = record.liveAbility;
    record.levelup(true, 0);
    zhuozhuang.onleave(card);
    record.levelup(true, 0);
    // Both level-ups raise attack, but only the first ran with the skill: half of 10 is added
    // once, and leaving takes nothing back.
    EXPECT_EQ(record.liveAbility, life + 5);
}

}  // namespace
}  // namespace slime
