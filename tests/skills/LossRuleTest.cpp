/*
 * Checks skills that change what a hit or an attack costs. Shifu and Shunshan act before a hit
 * lands and replace its loss: the first cancels small losses, the second divides a loss by chance.
 * When a card has both, each works from the original damage and the later one overwrites the
 * earlier. ShiHuo instead gives up part of its own population before attacking and brings its own
 * damage formula. Most loss tests swap in an identity formula, so that damage and normal loss are
 * the same number.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "SkillFixture.h"
#include "skills/ShiHuo.h"
#include "skills/Shifu.h"
#include "skills/Shunshan.h"

namespace slime {
namespace {

class LossRuleTest : public SkillFixture {
protected:
    Shifu shifu;
    Shunshan shunshan;

    LossRuleTest() {
        shifu.BaseID = "shifu";
        // Multiplied by the survival level to give the threshold: 20 × 5 = 100 for the cards of
        // holderAtLevelFive.
        shifu.bl = 20;
        shunshan.BaseID = "shunshan";
        shunshan.bl = 3;
        // A chance of 1 makes every draw succeed, so tests that leave it alone do not depend on
        // randomness.
        shunshan.jl = 1;
    }

    // A holder at survival level 5 whose normal loss to a hit is the hit's damage.
    ScrollControl& holderAtLevelFive(const unitskillBase& skill,
                                     const unitskillBase* skill2 = nullptr) {
        ScrollControl& card = holder(skill, 1, skill2);
        card.runtimedata->lv2 = 5;
        // Must exceed the total loss of a test, because lossOf measures the drop in population.
        card.runtimedata->Count = 100000;
        card.runtimedata->CalcReduce = [](std::int64_t dmg, std::int64_t, const DNAData&) {
            return dmg;
        };
        return card;
    }

    // The population a hit of `dmg` costs the card.
    std::int64_t lossOf(ScrollControl& card, std::int64_t dmg) {
        const std::int64_t before = card.runtimedata->Count;
        card.onAttacked(dmg, false);
        return before - card.runtimedata->Count;
    }
};

TEST_F(LossRuleTest, ShifuIgnoresLossesBelowItsThresholdPerSurvivalLevel) {
    ScrollControl& card = holderAtLevelFive(shifu);
    // The threshold is a cut-off, not a deduction: 99 is below 100 and costs nothing, while 100
    // costs its full amount.
    EXPECT_EQ(lossOf(card, 99), 0);
    EXPECT_EQ(lossOf(card, 100), 100);
    EXPECT_EQ(lossOf(card, 5000), 5000);
}

TEST_F(LossRuleTest, ShifuStartsFromTheSpeciesNormalLoss) {
    ScrollControl& card = holder(shifu, 1);
    UnitDataRuntime& record = *card.runtimedata;
    record.Count = 1000;
    record.liveAbility = 200;
    const std::int64_t normal = record.onBeHit(50, record.liveAbility, *record.dnadata);
    // Guards the comparison below: a normal loss under 20 could be cancelled by the skill and
    // would say nothing about its starting value.
    ASSERT_GE(normal, 20);
    EXPECT_EQ(lossOf(card, 50), normal);
}

TEST_F(LossRuleTest, ShunshanDividesTheLossWhenTheDrawIsAtMostItsChance) {
    struct Case {
        double jl;
        double draw;
        std::int64_t loss;
    };
    // The draw is compared inclusively: 0.25 against a chance of 0.25 divides, 0.26 does not, and
    // a chance of 0 still divides on a draw of exactly 0. A divided loss is 10 ÷ 3, truncated to
    // 3.
    const Case cases[] = {
        {1, 0.999, 3}, {0.25, 0.25, 3}, {0.25, 0.26, 10}, {0, 0, 3}, {0, 1e-9, 10}};
    for (const Case& c : cases) {
        shunshan.jl = c.jl;
        EXPECT_EQ(shunshan.lossAfterDraw(10, c.draw), c.loss) << c.jl << " " << c.draw;
    }
}

TEST_F(LossRuleTest, ShunshanWithCertainChanceDividesEveryHit) {
    ScrollControl& card = holderAtLevelFive(shunshan);
    EXPECT_EQ(lossOf(card, 10), 3);
    EXPECT_EQ(lossOf(card, 100), 33);
}

TEST_F(LossRuleTest, ShunshanWithoutChanceAlmostNeverDivides) {
    shunshan.jl = 0;
    ScrollControl& card = holderAtLevelFive(shunshan);
    std::int64_t total = 0;
    for (int i = 0; i < 200; ++i) total += lossOf(card, 10);
    // A single divided hit would cost 3 instead of 10 and bring the total down to 1993.
    EXPECT_EQ(total, 2000);
}

TEST_F(LossRuleTest, WithShifuAndShunshanTheHandlerAttachedLastDecides) {
    ScrollControl& card = holderAtLevelFive(shifu, &shunshan);
    // Shifu stores 0 for 99, then Shunshan stores 99 ÷ 3 from the unchanged damage.
    EXPECT_EQ(lossOf(card, 99), 33);

    // Now Shunshan stores 33 first, and Shifu then judges the unchanged 99, finds it below 100 and
    // stores 0. For 300 it stores the full 300 over Shunshan's 100.
    ScrollControl& reversed = holderAtLevelFive(shunshan, &shifu);
    EXPECT_EQ(lossOf(reversed, 99), 0);
    EXPECT_EQ(lossOf(reversed, 300), 300);
}

TEST_F(LossRuleTest, LeavingGivesTheHitItsDefaultLossBack) {
    ScrollControl& card = holderAtLevelFive(shifu);
    shifu.onleave(card);
    // 50 is under the threshold of 100, so a handler left behind would make this 0.
    EXPECT_EQ(lossOf(card, 50), 50);
    EXPECT_TRUE(card.runtimedata->onBeforeAttacked.empty());
}

class ShiHuoTest : public SkillFixture {
protected:
    ShiHuo shihuo;

    ShiHuoTest() {
        shihuo.BaseID = "shihuo";
        shihuo.bl = 1.5;
        shihuo.ss = 0.1;
    }
};

TEST_F(ShiHuoTest, SacrificesItsShareBeforeEachAttackAndTheAttackSeesTheRest) {
    struct Case {
        std::int64_t count;
        std::int64_t after;
    };
    // The sacrifice is a tenth, truncated: 9 gives 0, 10 gives 1 and 1000 gives 100.
    const Case cases[] = {{9, 9}, {10, 9}, {1000, 900}};
    for (const Case& c : cases) {
        // One boss takes the hits of all three cards, so the earlier cases have to be cleared out.
        hits.clear();
        ScrollControl& card = holder(shihuo, 1);
        UnitDataRuntime& record = *card.runtimedata;
        record.Count = c.count;
        record.attackAbility = 7;
        std::vector<std::int64_t> sacrificed;
        record.AfterCountReduce.subscribe(this, "probe", [&](ScrollControl*, std::int64_t amount) {
            sacrificed.push_back(amount);
        });

        card.NormalAttack();

        EXPECT_EQ(record.Count, c.after) << c.count;
        // For a count of 9 the list holds one 0: the reduction is announced even when nothing is
        // given up.
        EXPECT_EQ(sacrificed, (std::vector<std::int64_t>{c.count - c.after})) << c.count;
        // Computed from the population after the sacrifice, which is what the attack has to use.
        const double effective =
            static_cast<double>(record.CalcCnt(c.after, *record.dnadata, record.lv()));
        EXPECT_EQ(hits, (std::vector<BigInteger>{BigInteger::fromDouble(1.5 * 7 * effective)}))
            << c.count;
    }
}

TEST_F(ShiHuoTest, DamageIsTheAttackTimesItsFactorInFloatingPoint) {
    // 1.5 × 7 × 3 = 31.5, truncated to 31. The null card shows that the formula needs only its two
    // numbers.
    EXPECT_EQ(shihuo.CalcDmg(nullptr, 7, 3), 31);
    shihuo.bl = 2;
    // 2 × 4000000000 × 4000000000 = 3.2e19 is beyond the range of a 64-bit integer, so the product
    // must not pass through one.
    EXPECT_EQ(shihuo.CalcDmg(nullptr, 4000000000, 4000000000), BigInteger::fromDouble(3.2e19));
}

TEST_F(ShiHuoTest, LeavingEndsTheSacrificeAndTheFormula) {
    ScrollControl& card = holder(shihuo, 1);
    card.runtimedata->Count = 1;
    card.runtimedata->attackAbility = 7;
    shihuo.onleave(card);
    // With the skill still attached, the attack would leave 900.
    card.runtimedata->Count = 1000;
    card.NormalAttack();
    EXPECT_EQ(card.runtimedata->Count, 1000);
    EXPECT_FALSE(card.runtimedata->CalcDmgAct);
}

}  // namespace
}  // namespace slime
