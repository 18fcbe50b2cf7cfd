/*
 * Tests the reward for starting over and the reset that comes with it. The first tests work out
 * GetAllDnaPotion() from the cards' levels, the species' hardness and the memory bonus. The others
 * call DataManager::Reborn() with a given amount and check three things: the run's own state goes
 * back to the beginning, lasting progress stays, and the result is saved at once. Much of this
 * state is static, so the tests set the values they compare.
 */
#include <gtest/gtest.h>

#include <limits>

#include "battle/BossDataRuntime.h"
#include "state/DNADataM.h"
#include "state/MemoryBonus.h"
#include "state/StaticStr.h"
#include "support/BattleSceneFixture.h"

namespace slime {
namespace {

class Reborn : public BattleSceneFixture {
protected:
    // The card of species `i` at total level `lv` (survival level 1).
    ScrollControl& atLevel(std::size_t i, std::int32_t lv) {
        // The first species has its card from the start, while testmake() makes a new one for any
        // other. Ask for such a species only while it has no card. With lv2 at 1, lv1 equals the
        // total level.
        ScrollControl& owned = i == 0 ? card(0) : manager().testmake(*speciesList.at(i));
        owned.runtimedata->lv1 = lv;
        owned.runtimedata->lv2 = 1;
        return owned;
    }
};

TEST_F(Reborn, TheRewardFollowsTheLevelsAndTheLevelHardnessOfEveryCard) {
    struct Case {
        std::int32_t lv;
        std::int64_t levelhard;
        std::int64_t reward;
    };
    // q = lv² / 1000, r = h × lv / 2000: h × q × (r + 1) + 5 × lv.
    for (const Case& c :
         {Case{1, 1, 5}, Case{100, 10, 600}, Case{50, 10, 270}, Case{999, 1, 4995 + 998},
          Case{2000, 3, 3 * 4000 * 4 + 10000}, Case{46341, 1, 2147488 * 24 + 231705}}) {
        start();
        speciesList[0]->levelhard = c.levelhard;
        atLevel(0, c.lv);
        // Both divisions drop their remainder. Level 50 with hardness 10 gives q = 2 and r = 0, so
        // 10 × 2 × 1 + 250 = 270. Level 2000 with hardness 3 gives r = 3 and so a factor of 4.
        // Level 46341 is the first whose square no longer fits a signed 32-bit number.
        EXPECT_EQ(BattleManager::GetAllDnaPotion(), c.reward)
            << "lv " << c.lv << " levelhard " << c.levelhard;
    }
}

TEST_F(Reborn, TheRewardSumsTheCardsAndAddsTheTruncatedMemoryBonus) {
    start();
    speciesList[0]->levelhard = 10;
    speciesList[1]->levelhard = 10;
    // The two cards are worth 600 and 270, as in the table above. Rounding happens per card,
    // before the sum.
    atLevel(0, 100);
    atLevel(1, 50);
    EXPECT_EQ(BattleManager::GetAllDnaPotion(), 870);
    // 870 × 0.333 = 289.71: the bonus is truncated.
    MemoryBonus::equipAdd.set(StaticStr::dnagetadd, 0.333);
    EXPECT_EQ(BattleManager::GetAllDnaPotion(), 870 + 289);
    // The first bonus is cleared so that only the research bonus is left, which must not change
    // the reward.
    MemoryBonus::equipAdd.set(StaticStr::dnagetadd, 0.0);
    MemoryBonus::equipAdd.set(StaticStr::dnaresearchadd, 5.0);
    EXPECT_EQ(BattleManager::GetAllDnaPotion(), 870);
}

TEST_F(Reborn, HugeFiguresStopAtTheLargestRewardInsteadOfWrapping) {
    start();
    // At level 100000 q is 10,000,000, so multiplying by a quarter of the largest 64-bit value
    // already leaves the range.
    speciesList[0]->levelhard = std::numeric_limits<std::int64_t>::max() / 4;
    atLevel(0, 100000);
    EXPECT_EQ(BattleManager::GetAllDnaPotion(), std::numeric_limits<std::int64_t>::max());
}

TEST_F(Reborn, AnAdTicketIsUsedUpAndDoublesTheReward) {
    struct Case {
        std::int32_t tickets;
        std::int64_t paid;
        std::int32_t left;
    };
    // One ticket is used however many there are: two tickets still pay 270 × 2 = 540 and leave
    // one. A negative count works like none and stays as it is.
    for (const Case& c : {Case{0, 270, 0}, Case{1, 540, 0}, Case{2, 540, 1}, Case{-3, 270, -3}}) {
        start();
        DataManager::dna = 1000;
        DataManager::AdTime = c.tickets;
        DataManager::Reborn(270);
        EXPECT_EQ(DataManager::dna, 1000 + c.paid) << c.tickets << " tickets";
        EXPECT_EQ(DataManager::AdTime, c.left) << c.tickets << " tickets";
        EXPECT_EQ(store.getInt("AdTime"), c.left) << "saved at once";
    }
}

TEST_F(Reborn, TheRunStartsOverWhileTheResearchCountersAndMemoriesStay) {
    DataManager::LunhuiTimes = 0;
    start();
    manager().testmake(*speciesList[1]);
    atLevel(0, 40);
    record(1).Count = 5000;
    // Killing the first boss and wounding the second makes sure that a boss left untouched by the
    // reset cannot pass for a fresh first one.
    boss().OnHurtFinal(boss().bdr.life, false);
    boss().OnHurtFinal(7, true);
    ASSERT_EQ(boss().bdr.dataStatic, bossList[1].get());
    // Nearly every counter gets a value of its own, so one that is cleared, kept or mixed up with
    // another by mistake shows below.
    DataManager::Exp = 12345;
    DataManager::coin = 777;
    DataManager::dna = 10;
    DataManager::jiyi = 99;
    DataManager::LunhuiTimes = 2;
    DataManager::maxlixian = 3;
    DataManager::ExtraSkillGetTimes = 4;
    DataManager::intdic.set("经验获取", 7);
    DataManager::hislvdic.set("s1", 40);
    DataManager::LvUpDec.set("s1", 0.2);
    DataManager::ExtraSkillDic.set("s2", "leiji");
    DataManager::switchparamdic.set("showhidedmg", true);
    MemoryBonus::equipAdd.set(StaticStr::neardmgadd, 0.05);
    DataManager::Shuchu.set("史莱姆s2", BigInteger(500));
    record(0).dnadata->intparams[DNAResearch::damageResistance] = 6;

    DataManager::Reborn(600);

    // From here on come the things that belong to the run and must be gone.
    EXPECT_EQ(DataManager::Exp, 0);
    EXPECT_EQ(DataManager::coin, 0);
    // 10 + 600: the amount is paid once, so no ad ticket may be in hand here.
    EXPECT_EQ(DataManager::dna, 610);
    EXPECT_EQ(ids(manager().BattleUnits), std::vector<std::string>{"s1"});
    EXPECT_EQ(ids(manager().NearUnits), std::vector<std::string>{"s1"});
    EXPECT_TRUE(manager().FarUnits.empty());
    ASSERT_EQ(manager().team.udrs.size(), 1u);
    EXPECT_EQ(record(0).lv(), 1);
    EXPECT_EQ(record(0).Count, 1);
    EXPECT_EQ(BattleManager::battleunitsdic.size(), 1u);
    EXPECT_EQ(BattleManager::battleunitsdic.get("s1"), &card(0));
    // The first boss of the current difficulty, at full life.
    EXPECT_EQ(boss().bdr.dataStatic, bossList[0].get());
    EXPECT_EQ(boss().bdr.life, BossDataRuntime(*bossList[0]).life);
    // The line above compares with a boss built by the same code; the fixed number also catches an
    // error that both would share.
    EXPECT_EQ(boss().bdr.life, 300);
    EXPECT_EQ(boss().Hp->text(), "300");
    // Only the first species is counted again, from 0.
    ASSERT_EQ(DataManager::Shuchu.size(), 1u);
    // The default of -1 tells a missing entry from one that is there and holds 0.
    EXPECT_EQ(DataManager::Shuchu.get("史莱姆s1", BigInteger(-1)), 0);

    // The rest belongs to the player rather than the run and has to come through unchanged.
    EXPECT_EQ(DataManager::jiyi, 99);
    EXPECT_EQ(DataManager::LunhuiTimes, 2);
    EXPECT_EQ(DataManager::maxlixian, 3);
    EXPECT_EQ(DataManager::ExtraSkillGetTimes, 4);
    EXPECT_EQ(DataManager::intdic.get("经验获取", 0), 7);
    // The first species' new record shares its gene record, levels and all.
    EXPECT_EQ(record(0).dnadata, DNADataM::datas.get("s1"));
    EXPECT_EQ(record(0).dnadata->intparams[DNAResearch::damageResistance], 6);
    EXPECT_EQ(DataManager::hislvdic.get("s1", 0), 40);
    EXPECT_EQ(DataManager::LvUpDec.get("s1", 0), 0.2);
    EXPECT_EQ(DataManager::ExtraSkillDic.get("s2"), "leiji");
    EXPECT_TRUE(DataManager::switchparamdic.get("showhidedmg", false));
    EXPECT_EQ(MemoryBonus::getAdd(StaticStr::neardmgadd), 0.05);

    // Saved at once: a restart finds the new run.
    EXPECT_EQ(store.getString("Exp"), "0");
    EXPECT_EQ(store.getString("dna"), "610");
    start();
    EXPECT_EQ(ids(manager().BattleUnits), std::vector<std::string>{"s1"});
    EXPECT_EQ(record(0).lv(), 1);
    EXPECT_EQ(boss().bdr.dataStatic, bossList[0].get());
}

TEST_F(Reborn, ASpeciesBredAgainStartsFromItsStartingLevelsAndKeepsItsHistory) {
    start();
    atLevel(1, 30);
    DataManager::hislvdic.set("s2", 30);
    // The reset removes the second species' card along with its level of 30, so testmake() can
    // make it anew below.
    DataManager::Reborn(0);
    ScrollControl& again = manager().testmake(*speciesList[1]);
    EXPECT_EQ(again.runtimedata->lv(), 1);
    EXPECT_EQ(DataManager::hislvdic.get("s2", 0), 30);
}

TEST_F(Reborn, TheOpenDetailPanelClosesAndForgetsItsCard) {
    store.setString("BattleTeam", savedRoster({"s1", "s2", "s3"}));
    start();
    GameObject& frame = *detail->detailFrame();
    card(1).onclick();
    ASSERT_TRUE(frame.active);
    ASSERT_EQ(detail->CurUnit, &card(1));
    ASSERT_FALSE(manager().view->scrolling);

    DataManager::Reborn(0);

    EXPECT_FALSE(frame.active);
    // The panel was pointing at a card that the reset takes out of the list; keeping that pointer
    // would leave it on a dead object.
    EXPECT_EQ(detail->CurUnit, nullptr);
    EXPECT_TRUE(manager().view->scrolling);
    // The detail row stays last, after the one card.
    const GameObject& list = *manager().UnitsPanel;
    ASSERT_EQ(list.children().size(), 2u);
    EXPECT_EQ(list.children()[0].get(), &card(0).gameObject());
    EXPECT_EQ(list.children()[1].get(), detail->detailRow());
    // The new card opens the panel as any card does.
    card(0).onclick();
    EXPECT_TRUE(frame.active);
    EXPECT_EQ(detail->CurUnit, &card(0));
    // Runs one frame to let anything that still held the old card be updated.
    engine.runFrame(0.1);
}

TEST_F(Reborn, RecordsSetAsideDoNotComeBackAfterAReborn) {
    // The species exists just long enough to write a roster with it. Once it is taken out again,
    // the start finds a record without a species and sets it aside.
    addSpecies("s9", 0);
    const std::string saved = savedRoster({"s1", "s9"});
    speciesList.pop_back();
    store.setString("BattleTeam", saved);
    start();
    ASSERT_EQ(manager().team.setAside.size(), 1u);
    DataManager::Reborn(0);
    EXPECT_TRUE(manager().team.setAside.empty());
    EXPECT_EQ(store.getString("BattleTeam"), manager().team.logStr());
}

TEST_F(Reborn, TheRoomsAreEmptiedAfterTheBattleResetAndBeforeTheSave) {
    start();
    manager().testmake(*speciesList[1]);
    DataManager::coin = 50;
    std::size_t cardsThen = 0;
    std::string savedCoinThen;
    int calls = 0;
    // Written by hand so that the callback can tell whether the save has run: until then the store
    // holds 50, afterwards 0.
    store.setString("coin", "50");
    // Notes what it sees at the moment of the call. One card means the battle is already reset,
    // and a stored 50 means nothing is saved yet.
    DataManager::mgr->emptyRooms = [&] {
        ++calls;
        cardsThen = manager().BattleUnits.size();
        savedCoinThen = store.getString("coin");
    };
    DataManager::Reborn(0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(cardsThen, 1u);
    EXPECT_EQ(savedCoinThen, "50");
    EXPECT_EQ(store.getString("coin"), "0");
}

}  // namespace
}  // namespace slime
