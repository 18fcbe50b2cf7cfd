/*
 * Plays single hits and kills against the boss and checks what they change: life, experience,
 * damage totals, gold, memory drops and labels. Most tests run with the battle paused and hit
 * through BeAttacked, which includes the boss's counter-attack, or through OnHurtFinal, which
 * applies the damage directly. A killing hit also moves the fight on to the next boss, so tests
 * that need many kills put the first boss back each time.
 */
#include <gtest/gtest.h>

#include "battle/BossMemoryHooks.h"
#include "platform/random/Random.h"
#include "state/MemoryBonus.h"
#include "state/StaticStr.h"
#include "support/BattleSceneFixture.h"

namespace slime {
namespace {

class BossCombat : public BattleSceneFixture {
protected:
    void SetUp() override {
        start();
        // Only the test's own hits land.
        BattleManager::pause = true;
    }

    // Made from the second species, whose damage is booked under its own name, 史莱姆s2.
    ScrollControl& rangedCard() { return manager().testmake(*speciesList[1]); }
};

TEST_F(BossCombat, MeleeHitIsCounteredBeforeTheDamageLandsAndIsCappedAtTheLife) {
    bossList[0]->ExpGain = 2.5;
    DataManager::intdic.set("经验获取", 10);
    boss().bdr.life = 100;
    // -1 cannot be a real reading here, so it shows if the counter-attack never came.
    BigInteger lifeWhenCountered = -1;
    record(0).onAfterAttackedevent.subscribe(
        this, "probe", [&](ScrollControl*, std::int64_t) { lifeWhenCountered = boss().bdr.life; });

    boss().BeAttacked(card(0), 150, true);

    EXPECT_EQ(lifeWhenCountered, 100);
    // 100 dealt, not 150: × the player's 1.1 × the boss's 2.5.
    EXPECT_EQ(DataManager::Exp, 275);
    EXPECT_EQ(DataManager::Shuchu.get("史莱姆s1"), 100);
    // The hit used up the life, so the next boss is already up.
    EXPECT_EQ(boss().CurBossId, 1);
}

TEST_F(BossCombat, CounterAttackHitsWithTheBossAttackAndRangedHitsAreNotCountered) {
    ScrollControl& far = rangedCard();
    far.runtimedata->Count = 1000;
    record(0).Count = 1000;
    // The loss is asked from the same onBeHit with the boss's attack, so the test does not repeat
    // the defence formula.
    const std::int64_t expectedLoss =
        record(0).onBeHit(boss().bdr.attack, record(0).liveAbility, *record(0).dnadata);
    // With a loss of 0 the check on the card's Count would pass even without a counter-attack.
    ASSERT_GT(expectedLoss, 0);

    boss().BeAttacked(far, 10, false);
    boss().BeAttacked(card(0), 10, true);

    EXPECT_EQ(far.runtimedata->Count, 1000);
    EXPECT_EQ(record(0).Count, 1000 - expectedLoss);
    // Both hits land, 100 - 10 - 10; only the melee one is answered.
    EXPECT_EQ(boss().bdr.life, 80);
    EXPECT_EQ(DataManager::Shuchu.get("史莱姆s2"), 10);
}

TEST_F(BossCombat, EquippedMemoryBonusRaisesTheHitOfItsKind) {
    MemoryBonus::equipAdd.set(StaticStr::neardmgadd, 0.5);
    MemoryBonus::equipAdd.set(StaticStr::fardmgadd, 0.25);
    boss().bdr.life = 1000;
    // The flag chooses the bonus: true gives 40 × 1.5 = 60, false 40 × 1.25 = 50. Together they
    // take 110 from 1000.
    EXPECT_EQ(boss().OnHurtFinal(40, true), 60);
    EXPECT_EQ(boss().OnHurtFinal(40, false), 50);
    EXPECT_EQ(boss().bdr.life, 890);
}

// A negative hit is worth 0, so it neither heals the boss nor takes experience away.
TEST_F(BossCombat, NegativeHitDealsNothing) {
    EXPECT_EQ(boss().OnHurtFinal(-30, false), 0);
    EXPECT_EQ(boss().bdr.life, 100);
    EXPECT_EQ(DataManager::Exp, 0);
}

TEST_F(BossCombat, KillPaysGoldWithTheResearchBonusAndFeedsTheEquippedMemory) {
    struct Case {
        std::int32_t research;
        double memoryBonus;
        std::int64_t coindrop;
        std::int64_t coin;
        double memoryExp;
    };
    // The research level is a percentage and the memory bonus scales that percentage, not the
    // gold: level 10 with 0.5 gives 10% × 1.5 = 15%, so 1000 becomes 1150. In the last row 999 ×
    // 1.05 = 1048.95 pays 1048.
    const Case cases[] = {
        {0, 0, 1000, 1000, 1000},
        {10, 0, 1000, 1100, 1100},
        {10, 0.5, 1000, 1150, 1150},
        {5, 0, 999, 1048, 999 * 1.05},  // gold truncated, the memory gets the exact amount
    };
    std::vector<double> fed;
    BossMemoryHooks::AddExp = [&](double exp) { fed.push_back(exp); };
    for (const Case& c : cases) {
        DataManager::coin = 0;
        DataManager::intdic.set("金币掉落", c.research);
        MemoryBonus::equipAdd.set(StaticStr::dnaresearchadd, c.memoryBonus);
        bossList[0]->coindrop = c.coindrop;
        // The kill before this one moved on to another boss, so each case puts the first one back
        // with its new gold.
        boss().initfrom(BossDataRuntime(*bossList[0]));
        boss().OnHurtFinal(boss().bdr.life, false);
        EXPECT_EQ(DataManager::coin, c.coin) << c.research << " " << c.memoryBonus;
        // Guards fed.back(), which must not be called on an empty vector.
        ASSERT_FALSE(fed.empty());
        EXPECT_DOUBLE_EQ(fed.back(), c.memoryExp);
    }
    // One call for each kill, no more.
    EXPECT_EQ(fed.size(), std::size(cases));
}

TEST_F(BossCombat, MemoriesDropOnlyAfterTheFirstCompleteReincarnationAboutOnceInTenKills) {
    bossList[0]->CitiaoNum = 3;
    bossList[0]->minquality = 1;
    bossList[0]->maxquality = 4;
    std::vector<std::int32_t> drops;
    BossMemoryHooks::AddRem = [&](std::int32_t maxnum, std::int32_t minq, std::int32_t maxq,
                                  const BossDataStatic& bds) {
        EXPECT_EQ(maxnum, 3);
        EXPECT_EQ(minq, 1);
        EXPECT_EQ(maxq, 4);
        drops.push_back(bds.bossid);
    };
    // The exact count below depends on this seed and on how many random draws the kills make; a
    // change in the draws shifts it.
    SeedSource::reseed(11);
    auto killBossZero = [&](int kills) {
        for (int i = 0; i < kills; ++i) {
            boss().initfrom(BossDataRuntime(*bossList[0]));
            boss().OnHurtFinal(boss().bdr.life, false);
        }
    };
    killBossZero(500);
    EXPECT_TRUE(drops.empty());

    DataManager::LunhuiTimes = 1;
    killBossZero(2000);
    EXPECT_EQ(drops.size(), 198u);  // seed 11: about one kill in ten
    EXPECT_EQ(std::count(drops.begin(), drops.end(), 0), static_cast<long>(drops.size()));
}

TEST_F(BossCombat, LabelsShowLifeNameGainAndAbilities) {
    bossList[1]->ExpGain = 1.256;
    bossList[1]->coindrop = 12345;
    // Uses up the first boss's 100 life, so the next hit of 3 falls on the second boss and leaves
    // 1,997 of its 2,000.
    boss().OnHurtFinal(100, false);
    boss().OnHurtFinal(3, false);
    EXPECT_EQ(boss().Hp->text(), "1,997");
    EXPECT_EQ(boss().NameText->text(), "野狼");
    EXPECT_EQ(boss().ExpGain->text(), "经验倍率： 1.26  金币掉落：12345");
    EXPECT_EQ(boss().AttckInfo->text(),
              "<color=blue>物理能力</color>\n20\n\n\n<color=blue>魔法能力</color>\n10");
    EXPECT_EQ(boss().mysprite->sprite, "boss_1.png");
}

TEST_F(BossCombat, TheDefaultAttackOfACardReachesTheBoss) {
    card(0).NormalAttack();
    EXPECT_EQ(boss().bdr.life, 90);
    EXPECT_EQ(DataManager::Shuchu.get("史莱姆s1"), 10);
}

// 150 frames of 1/60 s are 2.5 s, enough for two hits of 10: life 80 and experience 20. The spare
// half second keeps the count clear of rounding at a frame's edge.
TEST_F(BossCombat, TheBattleRunsByItself) {
    BattleManager::pause = false;
    // A lone slime of attack 10 and attack time 1 s hits once per second.
    for (int frame = 0; frame < 150; ++frame) engine.runFrame(1.0 / 60);
    EXPECT_EQ(boss().bdr.life, 80);
    EXPECT_EQ(DataManager::Exp, 20);
}

}  // namespace
}  // namespace slime
