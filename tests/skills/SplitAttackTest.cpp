/*
 * Checks skills that split the default attack into several weaker hits or add a hit after it. The
 * first tests call the static hit-count and hit-figure functions on tables of levels around their
 * thresholds. The fixture tests put a skill on a card with holder(), write level, population and
 * attack ability into its record, call NormalAttack() and compare the figures gathered in the
 * inherited hits list. That list keeps growing through a test, so loops clear it before the next
 * case.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "SkillFixture.h"
#include "skills/Fengqie.h"
#include "skills/Hualiu.h"
#include "skills/KuangYan.h"

namespace slime {
namespace {

struct LevelCase {
    std::int32_t lv1;
    std::int32_t hits;
};

TEST(SplitHitCount, FengqieAddsAHitAtEveryPowerOfThreeAndAHalf) {
    // The pairs sit on both sides of each threshold: 3.5 squared is 12.25, so level 12 still has
    // two hits and level 13 has three; 3.5 cubed is 42.875, which puts the next step between 42
    // and 43.
    const LevelCase cases[] = {{1, 1},  {3, 1},  {4, 2},   {12, 2},  {13, 3},
                               {42, 3}, {43, 4}, {150, 4}, {151, 5}, {525, 5}};
    for (const LevelCase& c : cases) EXPECT_EQ(Fengqie::hitCount(c.lv1), c.hits) << c.lv1;
}

TEST(SplitHitCount, KuangYanAddsAHitAtEveryPowerOfThreePointOne) {
    // Powers of 3.1 are 9.61, 29.791, 92.35 and 286.29, so the steps fall after levels 9, 29, 92
    // and 286. The steps come earlier than those of Fengqie, so the two tables can't be shared.
    const LevelCase cases[] = {{1, 1},  {3, 1},  {4, 2},  {9, 2},   {10, 3}, {29, 3},
                               {30, 4}, {92, 4}, {93, 5}, {286, 5}, {287, 6}};
    for (const LevelCase& c : cases) EXPECT_EQ(KuangYan::hitCount(c.lv1), c.hits) << c.lv1;
}

TEST(SplitHitCount, KuangYanHitFigureRoundsAFractionalShareUp) {
    struct Case {
        std::int64_t attack;
        std::int32_t hits;
        std::int64_t figure;
    };
    // Splitting raises the total: an attack of 100 gives 105, 112, 117 and 120 over one to four
    // hits. An attack of 7 gives 4 for each of two hits, where plain integer division would give
    // 3.
    const Case cases[] = {{100, 1, 105},  {100, 2, 56}, {100, 3, 39}, {100, 4, 30},
                          {1000, 2, 551}, {7, 1, 7},    {7, 2, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(KuangYan::hitAttack(c.attack, c.hits), c.figure) << c.attack << " / " << c.hits;
    }
}

class SplitAttackTest : public SkillFixture {
protected:
    Fengqie fengqie;
    KuangYan kuangyan;
    Hualiu hualiu;

    // One attack of a new holder of `skill` at attack level `lv1`.
    ScrollControl& attackOnce(const unitskillBase& skill, std::int32_t lv1, std::int64_t count,
                              std::int64_t attack, std::int32_t atkType = 1,
                              const unitskillBase* skill2 = nullptr) {
        ScrollControl& card = holder(skill, atkType, skill2);
        // The record must be filled before NormalAttack(), because the hits are worked out from it
        // during that call.
        card.runtimedata->lv1 = lv1;
        card.runtimedata->Count = count;
        card.runtimedata->attackAbility = attack;
        card.NormalAttack();
        return card;
    }
};

TEST_F(SplitAttackTest, KuangYanSplitsTheAttackAbilityOverItsHits) {
    struct Case {
        std::int32_t lv1;
        std::vector<BigInteger> hits;
    };
    // A lone slime: the effective population is 1, so each hit shows its attack figure.
    const Case cases[] = {{1, {105}}, {9, {56, 56}}, {10, {39, 39, 39}}};
    // Level 1 gives one hit, level 9 two and level 10 three, so the expected figures are those of
    // the hit-figure table for an attack of 100.
    for (const Case& c : cases) {
        hits.clear();
        attackOnce(kuangyan, c.lv1, 1, 100);
        EXPECT_EQ(hits, c.hits) << c.lv1;
    }
}

TEST_F(SplitAttackTest, FengqieNeverSplitsThePopulationBelowOne) {
    // Level 4 means two hits, and half of a population of 1 would be 0 in integers. The share is
    // held at 1, so both hits still show the full 9.
    attackOnce(fengqie, 4, 1, 9);
    EXPECT_EQ(hits, (std::vector<BigInteger>{9, 9}));
}

TEST_F(SplitAttackTest, FengqieHitsWithTheEffectivePopulationOfItsShare) {
    // Level 13 means three hits, so 3000 is shared out as 1000 for each.
    ScrollControl& card = attackOnce(fengqie, 13, 3000, 7);
    const UnitDataRuntime& record = *card.runtimedata;
    // The share of 1000 is passed in explicitly instead of the record's Count, since the effective
    // population is taken per hit and not for the whole card.
    const BigInteger each = BigInteger(7) * record.CalcCnt(1000, *record.dnadata, record.lv());
    EXPECT_EQ(hits, (std::vector<BigInteger>{each, each, each}));
    // Three hits of a third beat one hit of the whole population.
    EXPECT_GT(each * 3, BigInteger(7) * record.CalcCnt(3000, *record.dnadata, record.lv()));
}

TEST_F(SplitAttackTest, MeleeSplitAttackDrawsACounterAttackPerHitAndKeepsItsFigure) {
    // The casts give both list elements one pointer type; without them the type of the braced list
    // could not be deduced.
    for (const unitskillBase* skill : {static_cast<const unitskillBase*>(&fengqie),
                                       static_cast<const unitskillBase*>(&kuangyan)}) {
        hits.clear();
        ScrollControl& card = holder(*skill, 0);
        card.runtimedata->lv1 = 13;
        card.runtimedata->Count = 3000;
        card.runtimedata->attackAbility = 100;
        // Bound as a reference before the attack, so it shows the counter-attacks that
        // NormalAttack() draws afterwards.
        const int& counters = counterAttacksOn(card);
        card.NormalAttack();
        EXPECT_EQ(counters, 3);
        // Stops the test here if a hit is missing, as the next check indexes up to hits[2].
        ASSERT_EQ(hits.size(), 3u);
        // Computed once before the first hit, although every counter-attack costs population.
        EXPECT_EQ(hits[0], hits[2]);
        EXPECT_LT(card.runtimedata->Count, 3000);
    }
}

TEST_F(SplitAttackTest, ReplacedAttackRaisesBeforAttackOnceAndNoAfterAttack) {
    ScrollControl& card = holder(kuangyan, 1);
    // Level 10 makes three hits, so a hook raised per hit would count 3 and not 1.
    card.runtimedata->lv1 = 10;
    int before = 0;
    int after = 0;
    card.runtimedata->BeforAttack.subscribe(this, "probe", [&](ScrollControl*) { ++before; });
    card.runtimedata->AfterAttack.subscribe(this, "probe",
                                            [&](ScrollControl*, const BigInteger&) { ++after; });
    card.NormalAttack();
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 0);
}

TEST_F(SplitAttackTest, LeavingEmptiesTheAttackSlot) {
    ScrollControl& card = holder(fengqie, 1);
    // At level 13 the skill would land three hits; a single one after onleave() shows that the
    // default attack is back.
    card.runtimedata->lv1 = 13;
    fengqie.onleave(card);
    card.NormalAttack();
    EXPECT_EQ(hits.size(), 1u);
}

TEST_F(SplitAttackTest, HualiuFollowsEveryDefaultAttackWithAnUncounteredHit) {
    ScrollControl& card = holder(hualiu, 0);
    UnitDataRuntime& record = *card.runtimedata;
    record.Count = 10;
    record.lv2 = 3;
    record.attackAbility = 7;
    boss().bdr.attack = 0;
    const int& counters = counterAttacksOn(card);

    card.NormalAttack();

    // The counter-attack of the default attack has already cost population when Hualiu strikes.
    const std::int64_t c = record.Count;
    const std::int64_t e = record.CalcCnt(c, *record.dnadata, record.lv());
    ASSERT_EQ(hits.size(), 2u);
    // The second hit is the remaining population times lv2 (3) times the effective population. The
    // attack ability of 7 has no part in it.
    EXPECT_EQ(hits[1], BigInteger(c * 3) * BigInteger(e));
    EXPECT_EQ(counters, 1);
}

TEST_F(SplitAttackTest, HualiuNeverStrikesAfterAReplacedAttack) {
    for (const unitskillBase* splitter : {static_cast<const unitskillBase*>(&fengqie),
                                          static_cast<const unitskillBase*>(&kuangyan)}) {
        hits.clear();
        // Level 1 gives either splitter exactly one hit, so a second entry could only come from
        // Hualiu in the second skill slot.
        attackOnce(*splitter, 1, 10, 7, 1, &hualiu);
        EXPECT_EQ(hits.size(), 1u);
    }
}

}  // namespace
}  // namespace slime
