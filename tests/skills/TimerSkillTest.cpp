/*
 * Checks skills that act on a timer of their own while they sit on a card. A test attaches a skill
 * through holder() or a species, moves time on with advance(), and then reads attacks, hits or
 * populations. The running timer is found in the card's observedic under the skill's BaseID. Times
 * are chosen a little before or after a period, so the number of ticks that have passed is
 * certain.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "SkillFixture.h"
#include "skills/NiePan.h"
#include "skills/Yantu.h"
#include "skills/ZiTiFanZhi.h"
#include "skills/Zirun.h"

namespace slime {
namespace {

class TimerSkillTest : public SkillFixture {
protected:
    NiePan niepan;
    Yantu yantu;
    ZiTiFanZhi fanzhi;
    Zirun zirun;

    // Each skill needs its own BaseID, since that is the key under which its timer is looked up on
    // the card.
    TimerSkillTest() {
        niepan.BaseID = "niepan";
        yantu.BaseID = "yantu";
        yantu.jg = 5;
        fanzhi.BaseID = "zitifanzhi";
        zirun.BaseID = "zirun";
    }

    // Counts the attacks `card` starts from now on.
    int& attacksOf(ScrollControl& card) {
        // The counter's address also serves as the owner of the subscription, which keeps several
        // probes apart.
        int& count = attackCounts_.emplace_back(0);
        card.runtimedata->BeforAttack.subscribe(&count, "probe",
                                                [&count](ScrollControl*) { ++count; });
        return count;
    }

private:
    // A deque keeps references to its elements valid when more are added at the end; a vector
    // could move the counters away from the lambdas that hold them.
    std::deque<int> attackCounts_;
};

TEST_F(TimerSkillTest, YantuAttacksEveryPeriodBesideTheCardsOwnSlowTimer) {
    // The battle has to run here, because the test also watches the card's own attack timer move
    // with the frames.
    BattleManager::pause = false;
    UnitDataStatic& slow = speciesWith(yantu, 1);
    // With 60 seconds between its own attacks, the card can't attack by itself in the 21.9 seconds
    // of the test.
    slow.attacktime = 60;
    ScrollControl& card = manager().testmake(slow);
    const int& attacks = attacksOf(card);

    advance(4.9);
    EXPECT_EQ(attacks, 0);
    // The total is now 21.9 seconds, so the extra attacks came at 5, 10, 15 and 20.
    advance(17);
    EXPECT_EQ(attacks, 4);
    // The extra attacks leave the card's own timer where the frames took it.
    EXPECT_NEAR(card.timetoattack, 21.9, 1e-3);
}

TEST_F(TimerSkillTest, YantuExtraAttackIsAFullAttackWithItsHooks) {
    ScrollControl& card = holder(yantu, 0);
    card.runtimedata->attackAbility = 9;
    const int& counters = counterAttacksOn(card);
    std::vector<BigInteger> afterAttack;
    card.runtimedata->AfterAttack.subscribe(
        this, "probe", [&](ScrollControl*, const BigInteger& dmg) { afterAttack.push_back(dmg); });

    // Just past the first period, so exactly one extra attack has happened.
    advance(5.05);

    EXPECT_EQ(hits, (std::vector<BigInteger>{9}));
    EXPECT_EQ(afterAttack, (std::vector<BigInteger>{9}));
    EXPECT_EQ(counters, 1);
}

TEST_F(TimerSkillTest, ZiTiFanZhiBreedsATenthOfAPercentPlusOneEverySecond) {
    struct Case {
        std::int64_t count;
        std::int64_t gain;
    };
    // The gain is the population divided by 1000 in integers, plus one: 999 gives 0 + 1, 1000
    // gives 1 + 1 and 123456 gives 123 + 1.
    const Case cases[] = {{1, 1}, {999, 1}, {1000, 2}, {123456, 124}};
    std::vector<ScrollControl*> cards;
    for (const Case& c : cases) {
        cards.push_back(&holder(fanzhi, 1));
        cards.back()->runtimedata->Count = c.count;
    }

    advance(1.05);

    for (std::size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i]->runtimedata->Count, cases[i].count + cases[i].gain) << cases[i].count;
    }
    // The paused cards do not refresh themselves: the tick rewrote the text.
    EXPECT_NE(cards[2]->InfoText->plainText().find("1,002"), std::string::npos);
}

TEST_F(TimerSkillTest, ZiTiFanZhiGainGoesThroughTheGainHooks) {
    ScrollControl& card = holder(fanzhi, 1);
    card.runtimedata->BeforeCountAdd.subscribe(
        this, "double", [](ScrollControl*, const UnitDataRuntime::CountRef& amount) {
            amount.setvalue(amount.getvalue() * 2);
        });
    advance(3.05);
    // Each of the three ticks gains 1, which the hook doubles to 2, so the population goes from 1
    // to 7.
    EXPECT_EQ(card.runtimedata->Count, 7);
}

TEST_F(TimerSkillTest, ZirunFeedsEveryOtherCardAHundredthOfTheHoldersPopulation) {
    ScrollControl& giver = holder(zirun, 1);
    ScrollControl& other = plainCard(1);
    giver.runtimedata->Count = 250;
    other.runtimedata->Count = 10;
    record(0).Count = 1;

    // The period is 3 seconds: nothing happens at 2.9, and the first tick has passed at 3.1.
    advance(2.9);
    EXPECT_EQ(other.runtimedata->Count, 10);
    advance(0.2);
    // A hundredth of 250 is 2 in integers, so 10 becomes 12 and the fixture's first card goes from
    // 1 to 3. The giver loses nothing.
    EXPECT_EQ(other.runtimedata->Count, 12);
    EXPECT_EQ(record(0).Count, 3);
    EXPECT_EQ(giver.runtimedata->Count, 250);

    // A hundredth of 99 would be 0, yet the others still gain 1, so the gift has a lower limit of
    // one.
    giver.runtimedata->Count = 99;
    advance(3);
    EXPECT_EQ(other.runtimedata->Count, 13);
}

TEST_F(TimerSkillTest, ZirunHolderAloneInTheBattleChangesNothing) {
    // The skill goes on the species before the battle starts, so the first and only card is the
    // holder itself.
    speciesList.front()->skill1 = &zirun;
    startBattle();
    ASSERT_EQ(manager().BattleUnits.size(), 1u);
    record(0).Count = 500;
    advance(9.1);
    EXPECT_EQ(record(0).Count, 500);
}

TEST_F(TimerSkillTest, EveryTimerEndsWithItsCard) {
    for (const unitskillBase* skill :
         std::vector<const unitskillBase*>{&niepan, &yantu, &fanzhi, &zirun}) {
        ScrollControl& card = holder(*skill, 1);
        // The handle is held by value, so it can still be asked once the card and its observedic
        // are gone.
        const Disposable timer = card.observedic.get(skill->BaseID);
        ASSERT_TRUE(timer.active()) << skill->BaseID;
        card.gameObject().destroy();
        EXPECT_FALSE(timer.active()) << skill->BaseID;
    }
    advance(60);
    EXPECT_TRUE(hits.empty());
}

TEST_F(TimerSkillTest, ASecondAttachmentRunsNoSecondTimerAndLeavingEndsIt) {
    ScrollControl& card = holder(fanzhi, 1);
    fanzhi.onAddTo(card);
    // Two ticks of one timer take the population from 1 to 3; a second timer beside it would have
    // made it 5.
    advance(2.05);
    EXPECT_EQ(card.runtimedata->Count, 3);

    fanzhi.onleave(card);
    advance(3);
    EXPECT_EQ(card.runtimedata->Count, 3);
    EXPECT_FALSE(card.observedic.contains("zitifanzhi"));
}

}  // namespace
}  // namespace slime
