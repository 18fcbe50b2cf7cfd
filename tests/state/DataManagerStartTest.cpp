/*
 * Starts the whole game on a store held in memory and checks the state DataManager has afterwards:
 * loaded values or defaults, the first-game gift, the built tables and the timed saves. Most of
 * that state is static, so it outlives a scene, and the tests that start twice on one store show
 * what comes from the store and what is made afresh. The last two tests build a small probe scene
 * by hand, because they must set a hook or a species list before DataManager's own start runs.
 */
#include <gtest/gtest.h>

#include "platform/store/MemoryPrefsStore.h"
#include "platform/store/StorageDurability.h"
#include "scenes/GameProcessState.h"
#include "state/DNADataM.h"
#include "state/DataManager.h"
#include "state/MemoryBonus.h"
#include "support/StartedGame.h"
#include "units/UnitDataStatic.h"

namespace slime {
namespace {

TEST(DataManagerStart, FreshStoreGetsTheGiftAndEveryOtherDefault) {
    MemoryPrefsStore store;
    StartedGame game(store);
    EXPECT_EQ(DataManager::mgr,
              game.engine.scene()->root().find("DataManager")->getComponent<DataManager>());
    // The gift is the whole amount here, since a fresh store adds nothing to it.
    EXPECT_EQ(DataManager::dna, 1000000);
    EXPECT_EQ(DataManager::jiyi, 100000);
    EXPECT_EQ(DataManager::Exp, 0);
    EXPECT_EQ(DataManager::coin, 0);
    EXPECT_EQ(DataManager::LunhuiTimes, 0);
    EXPECT_EQ(DataManager::AdTime, 0);
    EXPECT_EQ(DataManager::ExtraSkillGetTimes, 0);
    EXPECT_EQ(DataManager::maxlixian, 0);
    EXPECT_TRUE(DataManager::intdic.empty());
    // Only the first card, made for the first species, is known.
    EXPECT_EQ(DataManager::hislvdic.size(), 1u);
    EXPECT_EQ(DataManager::hislvdic.get("slime01"), 1);
    EXPECT_EQ(store.getInt("firstgameAAA"), 1);
}

TEST(DataManagerStart, GiftReachesTheStoreWithItsFlagBeforeAnySave) {
    // The inner scope ends the game straight after its start, so no frame runs and no five-second
    // save can be what wrote these keys.
    MemoryPrefsStore store;
    { StartedGame game(store); }
    // Quitting at once (no periodic save yet) must not keep the flag without the gift.
    EXPECT_EQ(store.getInt("firstgameAAA"), 1);
    EXPECT_EQ(store.getString("dna"), "1000000");
    EXPECT_EQ(store.getString("jiyi"), "100000");
}

TEST(DataManagerStart, GiftIsGivenOnceAcrossStarts) {
    MemoryPrefsStore store;
    {
        // The explicit save puts the gifted totals in the store. If the second start ignored the
        // flag, it would add the gift to them and dna would read 2000000.
        StartedGame first(store);
        DataManager::mgr->SaveData();
    }
    StartedGame second(store);
    EXPECT_EQ(DataManager::dna, 1000000);
    EXPECT_EQ(DataManager::jiyi, 100000);
    DataManager::mgr->SaveData();
    EXPECT_EQ(store.getString("dna"), "1000000");
    EXPECT_EQ(store.getString("jiyi"), "100000");
}

TEST(DataManagerStart, GiftIsAddedToLoadedValues) {
    MemoryPrefsStore store;
    store.setString("dna", "25");
    // The gift is a sum and not a replacement: 25 + 1000000 = 1000025 and -3 + 100000 = 99997. A
    // negative stored amount is loaded as it is.
    store.setString("jiyi", "-3");
    StartedGame game(store);
    EXPECT_EQ(DataManager::dna, 1000025);
    EXPECT_EQ(DataManager::jiyi, 99997);
}

TEST(DataManagerStart, BuildsTablesNamesAndSpeciesTable) {
    MemoryPrefsStore store;
    StartedGame game(store);
    EXPECT_EQ(DataManager::AtkTypes, (std::vector<std::string>{"近战", "远程"}));
    EXPECT_EQ(DataManager::Roomlevels.size(), 1000u);
    EXPECT_EQ(DataManager::coincost.size(), 100u);
    EXPECT_EQ(DataManager::dnacost.size(), 10000u);
    EXPECT_EQ(DataManager::dnacost2.size(), 20000u);
    const DataManager& data = *DataManager::mgr;
    ASSERT_FALSE(data.udss.empty());
    // Equal sizes show that each species has an id of its own; two sharing one would leave the
    // dictionary smaller than the list.
    ASSERT_EQ(DataManager::udsdic.size(), data.udss.size());
    for (const UnitDataStatic* species : data.udss) {
        EXPECT_EQ(DataManager::udsdic.get(species->BaseID), species);
    }
    EXPECT_EQ(DNADataM::strids.size(), 4u);
}

TEST(DataManagerStart, ANewSceneStartsFromFreshStateNotTheLastOne) {
    MemoryPrefsStore store;
    {
        // Each line here dirties a different piece of static state without saving it, so whatever
        // survives into the second game was carried over by the process and not by the store.
        StartedGame first(store);
        DataManager::coin = 77;
        DataManager::Shuchu.set("绿史莱姆", 5);
        MemoryBonus::equipAdd.set("近战伤害提升", 0.05);
        DNADataM::getdata("slime02");
    }
    StartedGame second(store);
    EXPECT_EQ(DataManager::coin, 0);  // never saved
    // The new scene's first card starts its own statistics and gene record afresh.
    EXPECT_EQ(DataManager::Shuchu.size(), 1u);
    // The entry exists but is back at zero, so the 5 set in the first game is gone.
    EXPECT_EQ(DataManager::Shuchu.get("绿史莱姆"), BigInteger());
    EXPECT_TRUE(MemoryBonus::equipAdd.empty());
    EXPECT_EQ(DNADataM::datas.size(), 1u);
    EXPECT_EQ(DNADataM::datas.find("slime02"), nullptr);
    EXPECT_EQ(DataManager::AtkTypes.size(), 2u);  // not appended twice
}

TEST(DataManagerStart, SavesEveryFiveSecondsAndFlushesEveryMinute) {
    MemoryPrefsStore store;
    StartedGame game(store);
    DataManager::coin = 42;
    // 4.9 seconds stay below the five-second interval and the next 0.2 take the total to 5.1,
    // which triggers the first save. That save writes the values without flushing the store.
    game.engine.runFrame(4.9);
    EXPECT_FALSE(store.hasKey("coin"));
    game.engine.runFrame(0.2);
    EXPECT_EQ(store.getString("coin"), "42");
    EXPECT_EQ(store.flushCount(), 0);
    // 55 more seconds bring the total to 60.1, just past the minute, so exactly one flush is due.
    for (int i = 0; i < 55; ++i) {
        game.engine.runFrame(1);
    }
    EXPECT_EQ(store.flushCount(), 1);
}

// Where a close may lose what is still being written (a page), every save is flushed too.
TEST(DataManagerStart, AStoreWhoseCloseMayLoseWritesIsFlushedAtEverySave) {
    MemoryPrefsStore store;
    StartedGame game(store);
    StorageDurability::setCloseMayLoseWrites(true);
    game.engine.runFrame(5.1);
    EXPECT_EQ(store.flushCount(), 1);
    game.engine.runFrame(5);
    EXPECT_EQ(store.flushCount(), 2);
    // The flag is shared by the whole process, so it must be put back for later tests. With it
    // off, the next save leaves the count at 2; the total of 15.1 seconds is still far from the
    // flush due every minute.
    StorageDurability::setCloseMayLoseWrites(false);
    game.engine.runFrame(5);
    EXPECT_EQ(store.flushCount(), 2);
}

TEST(DataManagerStart, SavedSwitchReachesTheDamageNumberHookAtSetUp) {
    const struct {
        const char* stored;  // nullptr: no "switch" key
        bool hide;
    } cases[] = {
        {R"({"showhidedmg":true})", true}, {R"({"showhidedmg":false})", false}, {nullptr, false}};
    for (const auto& c : cases) {
        MemoryPrefsStore store;
        if (c.stored != nullptr) {
            store.setString("switch", c.stored);
        }
        PrefsStore::setCurrent(&store);
        // Empty until the hook is called, so a hook that never ran is told apart from one called
        // with false. It is declared outside the engine's scope because the hook holds a reference
        // to it.
        std::optional<bool> seen;
        {
            Engine engine;
            engine.registerScene("Probe", [&seen](Scene& scene) {
                GameProcessState::reset();
                auto& data = scene.root().addChild("DataManager").addComponent<DataManager>();
                // The hook is set after addComponent returns, so the value can only arrive from a
                // later step of the scene's loading.
                data.applyDamageNumberSwitch = [&seen](bool hide) { seen = hide; };
            });
            engine.loadScene("Probe");
        }
        EXPECT_EQ(seen, std::optional<bool>(c.hide)) << (c.stored ? c.stored : "no switch");
        PrefsStore::setCurrent(nullptr);
    }
}

TEST(DataManagerStart, TwoSpeciesWithOneIdStopTheStart) {
    MemoryPrefsStore store;
    PrefsStore::setCurrent(&store);
    // Both species are declared before the engine, so they outlive the component whose list points
    // at them.
    UnitDataStatic first;
    first.BaseID = "slime01";
    UnitDataStatic second;
    second.BaseID = "slime01";
    Engine engine;
    engine.registerScene("Probe", [&](Scene& scene) {
        GameProcessState::reset();
        auto& data = scene.root().addChild("DataManager").addComponent<DataManager>();
        data.udss = {&first, &second};
        DataManager::udsdic = UnitDataStatic::byId(data.udss);
    });
    // The exception has to pass through loadScene to the caller and must not be swallowed on the
    // way.
    EXPECT_THROW(engine.loadScene("Probe"), std::logic_error);
    EXPECT_FALSE(store.hasKey("firstgameAAA"));  // stopped before the load and the gift
    PrefsStore::setCurrent(nullptr);
}

}  // namespace
}  // namespace slime
