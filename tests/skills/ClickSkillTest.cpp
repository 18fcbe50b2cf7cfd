/*
 * Gives the click skill to cards, taps the boss through the battle manager and compares the hits
 * recorded by the fixture. The strike hangs on the card that holds the skill, so the tests also
 * take the skill or the card away and tap again.
 */
#include <gtest/gtest.h>

#include "SkillFixture.h"
#include "skills/ClickSkill.h"

namespace slime {
namespace {

class ClickSkillTest : public SkillFixture {
protected:
    ClickSkill click;

    ClickSkillTest() { click.BaseID = "click"; }
};

TEST_F(ClickSkillTest, EveryTapStrikesWithAttackTimesSurvivalLevelWhateverThePopulation) {
    ScrollControl& card = holder(click, 1);
    card.runtimedata->attackAbility = 50;
    card.runtimedata->lv2 = 3;
    // A hit is 50 × 3 = 150 for both taps; a population of 100000 must not enter the product.
    card.runtimedata->Count = 100000;

    manager().onClickBoss();
    manager().onClickBoss();

    EXPECT_EQ(hits, (std::vector<BigInteger>{150, 150}));
}

TEST_F(ClickSkillTest, MeleeHolderIsCounterAttackedOncePerTapRangedNever) {
    ScrollControl& melee = holder(click, 0);
    ScrollControl& ranged = holder(click, 1);
    // The counters are bound as references before the taps, so they show the counts reached
    // afterwards.
    const int& meleeCounters = counterAttacksOn(melee);
    const int& rangedCounters = counterAttacksOn(ranged);

    manager().onClickBoss();
    manager().onClickBoss();

    // Two cards struck on two taps, which makes four hits.
    EXPECT_EQ(hits.size(), 4u);
    EXPECT_EQ(meleeCounters, 2);
    EXPECT_EQ(rangedCounters, 0);
}

TEST_F(ClickSkillTest, LeavingOneCardKeepsTheOtherCardsStrike) {
    ScrollControl& first = holder(click, 1);
    ScrollControl& second = holder(click, 1);
    first.runtimedata->attackAbility = 3;
    second.runtimedata->attackAbility = 7;

    click.onleave(first);
    manager().onClickBoss();

    EXPECT_EQ(hits, (std::vector<BigInteger>{7}));
    EXPECT_FALSE(first.actdic.contains("click"));
    EXPECT_TRUE(second.actdic.contains("click"));
}

TEST_F(ClickSkillTest, ADiscardedCardNoLongerStrikes) {
    ScrollControl& card = holder(click, 1);
    card.gameObject().destroy();
    // A frame runs between destroying the card and the tap.
    engine.runFrame(0.1);

    manager().onClickBoss();

    EXPECT_TRUE(hits.empty());
}

}  // namespace
}  // namespace slime
