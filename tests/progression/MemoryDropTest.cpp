/*
 * Checks how boss kills feed the memory system: when a kill drops a memory, how the find is
 * celebrated, and how the gold of a kill becomes experience for the equipped memory, also for time
 * spent away. Kills are made by calling ondie on the current boss. Where drops are counted, the
 * random source is seeded before the game starts, so the outcome can be repeated.
 */
#include <string>

#include "MemoryGame.h"
#include "battle/BattleManager.h"
#include "battle/BossObject.h"
#include "platform/random/SeedSource.h"
#include "ui/Celebration.h"

namespace slime {
namespace {

class MemoryDrop : public MemoryGame {
protected:
    // Kills the current boss `times` times; returns the gold they paid.
    static double kill(int times) {
        double gold = 0;
        for (int i = 0; i < times; ++i) {
            BossObject& boss = *BattleManager::ins->boss;
            // The gold is read before ondie, which may put another boss in this one's place. The
            // boss is looked up anew each round for the same reason.
            gold += static_cast<double>(boss.bdr.dataStatic->coindrop);
            boss.ondie();
        }
        return gold;
    }
};

TEST_F(MemoryDrop, BeforeTheFirstCompleteReincarnationNoBossDropsAMemory) {
    SeedSource::reseed(7);
    start();
    kill(200);
    EXPECT_TRUE(RemManager::Datas.empty());
}

TEST_F(MemoryDrop, AfterItAboutOneKillInTenDropsAMemoryOfThatBoss) {
    SeedSource::reseed(7);
    // Written before the start, so the game finds one reincarnation already in its store when it
    // loads.
    store.setInt("LunhuiTimes", 1);
    start();
    int drops = 0;
    // Killed one at a time so that a drop can be matched with the boss noted just before. The
    // remaining 270 are merely counted.
    for (int i = 0; i < 30; ++i) {
        const std::int32_t bossid = BattleManager::ins->boss->bdr.bossid;
        const std::size_t before = RemManager::Datas.size();
        kill(1);
        if (RemManager::Datas.size() == before) continue;
        ++drops;
        const RemData& dropped = *RemManager::Objs.back()->data;
        EXPECT_EQ(dropped.bossid, bossid);
        EXPECT_EQ(dropped.datas.size(), static_cast<std::size_t>(boss(bossid).CitiaoNum));
    }
    kill(270);
    const auto all = static_cast<int>(RemManager::Datas.size());
    // Seed 7: 2 of the first 30 kills, 25 of all 300, about one in ten.
    EXPECT_EQ(drops, 2);
    // Exact counts hold for one sequence of random draws; an extra draw during a kill would shift
    // them without the odds having changed.
    EXPECT_EQ(all, 25);
}

TEST_F(MemoryDrop, AMemoryFoundIsCelebratedWithItsNameInItsBestQualitysColour) {
    start();
    const Celebration& celebration = *Celebration::ins;
    EXPECT_FALSE(celebration.shown());
    const RemIns& found = addMemory({nearKind, farKind}, 2);
    ASSERT_TRUE(celebration.shown());
    const std::string caption = celebration.caption->plainText();
    EXPECT_TRUE(caption.starts_with("获得记忆！")) << caption;
    EXPECT_NE(caption.find(found.data->name), std::string::npos) << caption;
    EXPECT_EQ(celebration.caption->color(), manager().qualityColor(2));
    EXPECT_EQ(celebration.picture->sprite, boss(0).sprite);
    game->engine.runFrame(Celebration::lifeSeconds + 0.1);
    EXPECT_FALSE(celebration.shown());
}

TEST_F(MemoryDrop, TheEquippedMemoryGainsTheGoldOfEveryKillAsExperience) {
    start();
    RemIns& memory = addMemory({nearKind, farKind});
    manager().Equip(memory);
    const double gold = kill(3);
    // The gold is not shared out: each entry gets the full sum. Neither kind raises experience, so
    // the total equals the gold exactly.
    for (const Citiao& entry : memory.data->datas) EXPECT_EQ(entry.totalexp, gold);
}

TEST_F(MemoryDrop, ABossKilledWhileAwayFeedsTheEquippedMemoryToo) {
    start();
    RemIns& memory = addMemory({nearKind});
    manager().Equip(memory);
    // The id is noted because the reference to the memory does not outlive the game, which is torn
    // down and built again on the same store.
    const std::int32_t id = memory.id;
    const double gold = static_cast<double>(boss(0).coindrop);
    DataManager::mgr->SaveData();
    game.reset();
    // An hour later: the lone first species takes the first boss while away.
    game.emplace(store, 1'798'020'000 + 3600);
    ASSERT_NE(BattleManager::ins->boss->bdr.bossid, 0) << "the first boss fell while away";
    EXPECT_EQ(RemManager::Datas.get(id)->datas[0].totalexp, gold);
}

}  // namespace
}  // namespace slime
