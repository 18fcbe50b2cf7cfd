/*
 * Plays the hatching rooms through their panel: building, upgrading, hatching over frames, reborn,
 * and saving and loading. A click on a slot opens the price dialog, and confirming checks the
 * gold. An upgrade is then paid at once, while a new room first needs a species from the picker
 * and is paid when that is chosen. Building turns the empty slot into the room and adds a new
 * empty slot at the end. Tests that must fill the store before the first start use GameOnStore
 * directly, since Rooms starts the game in its constructor.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "GameOnStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/FuhuaRoom.h"
#include "progression/RoomData.h"
#include "progression/SelectFuhuaObect.h"
#include "progression/SelectRoomPanel.h"
#include "progression/SelectfhUnitPanel.h"
#include "state/DNAData.h"
#include "state/DNADataM.h"
#include "state/MemoryBonus.h"
#include "state/StaticStr.h"
#include "ui/Celebration.h"
#include "units/UnitDataStatic.h"

namespace slime {
namespace {

// 岩浆史莱姆 has no skill that changes its population by itself; with the battle paused its
// population moves only through the rooms.
constexpr const char* quiet = "slime03";

class Rooms : public GameOnStore {
protected:
    Rooms() { start(); }

    // Looked up at each call, so it follows the panel of a restarted game.
    static SelectRoomPanel& panel() { return *SelectRoomPanel::ins; }
    static FuhuaRoom& emptySlot() {
        // Relies on the empty slot being the last child of the content, so after a build it
        // answers a different slot than before.
        return *panel().content->children().back()->getComponent<FuhuaRoom>();
    }
    static bool dialogShown() { return panel().confirmpanel->active; }
    static bool pickerShown() { return panel().unitview->gameObject().active; }

    // The quiet species in the roster, the battle paused, so only rooms change populations.
    ScrollControl& quietSpecies(double breedingDifficulty = 0) {
        ScrollControl& card = battle().testmake(*DataManager::udsdic.get(quiet));
        // The difficulty is changed in a copy, so the definition shared through udsdic stays as it
        // is. There is one copy per test: a second call with a difficulty would also change the
        // species of the first card. 0 keeps the shared definition.
        if (breedingDifficulty > 0) {
            definition = *card.runtimedata->unitbase;
            definition.fanzhiHard = breedingDifficulty;
            card.runtimedata->unitbase = &definition;
        }
        BattleManager::pause = true;
        return card;
    }

    // Builds a room for `card` with exactly the price in gold; returns its slot.
    static FuhuaRoom& build(ScrollControl& card) {
        // Taken before the build, because emptySlot() answers the newly added slot afterwards.
        FuhuaRoom& slot = emptySlot();
        slot.click();
        // The plain table price for the next room, without any memory bonus. It must be read
        // before the species is chosen, which raises roomcount.
        DataManager::coin = DataManager::coincost[static_cast<std::size_t>(panel().roomcount)];
        panel().confirmclick();
        // Calls what follows a choice directly, without clicking an item of the picker.
        panel().selectunitover(card);
        return slot;
    }

    UnitDataStatic definition;
};

TEST_F(Rooms, ALevelOneRoomHatchesItsSpeedAndTheResearchAddsUnshown) {
    ScrollControl& card = quietSpecies(2.0);
    FuhuaRoom& room = build(card);
    EXPECT_EQ(room.lv->text(), "火焰史莱姆  lv 1");
    EXPECT_EQ(room.speed->text(), "200 /s    升级 50 金币");
    EXPECT_TRUE(room.lv->gameObject().active);
    EXPECT_FALSE(room.emptytext->gameObject().active);
    EXPECT_EQ(room.tex->sprite, card.runtimedata->unitbase->sprite);

    const std::int64_t before = card.runtimedata->Count;
    room.Fuhua();
    EXPECT_EQ(card.runtimedata->Count, before + 200);
    // With this research at 10 the pass adds 220 instead of 200. The label still says 200 after a
    // refresh, because it shows the room's own speed.
    card.runtimedata->dnadata->intparams[2] = 10;
    room.Fuhua();
    EXPECT_EQ(card.runtimedata->Count, before + 200 + 220);
    room.refreshui();
    EXPECT_EQ(room.speed->text(), "200 /s    升级 50 金币");
}

TEST_F(Rooms, ALongFrameRunsOnePassAndTheRestInTheFramesAfter) {
    ScrollControl& card = quietSpecies(2.0);
    build(card);
    // Clears the time gathered so far, so that the sums below start from a known value.
    panel().lasttime = 0;
    const std::int64_t start = card.runtimedata->Count;
    const auto passes = [&] { return (card.runtimedata->Count - start) / 200; };
    // 3.5 s are gathered, one pass runs and 2.5 are left. The next frames go 2.51 to 1.51 and 1.52
    // to 0.52, with a pass each. The last one reaches 0.53, which is too little for another.
    engine.runFrame(3.5);
    EXPECT_EQ(passes(), 1);
    engine.runFrame(0.01);
    EXPECT_EQ(passes(), 2);
    engine.runFrame(0.01);
    EXPECT_EQ(passes(), 3);
    engine.runFrame(0.01);
    EXPECT_EQ(passes(), 3);
    EXPECT_NEAR(panel().lasttime, 0.53, 1e-9);
    // Exactly one period gathered is not yet more than one.
    panel().lasttime = 0;
    engine.runFrame(1.0);
    EXPECT_EQ(passes(), 3);
}

TEST_F(Rooms, TwoRoomsOnOneSpeciesBothHatch) {
    ScrollControl& card = quietSpecies(2.0);
    build(card);
    build(card);
    ASSERT_EQ(panel().roomlist.size(), 2U);
    panel().lasttime = 0;
    const std::int64_t before = card.runtimedata->Count;
    engine.runFrame(1.5);
    // One period has passed, and each of the two rooms adds its 200.
    EXPECT_EQ(card.runtimedata->Count, before + 400);
}

TEST_F(Rooms, GoldIsCheckedAtTheConfirmationAndTakenWhenTheSpeciesIsChosen) {
    ScrollControl& card = quietSpecies();
    FuhuaRoom& slot = emptySlot();
    slot.click();
    EXPECT_TRUE(dialogShown());
    EXPECT_EQ(panel().des1->text(), "扩建需要花费");
    EXPECT_EQ(panel().des2->text(), "确定扩建吗？");
    EXPECT_EQ(panel().numdes->text(), "100");
    EXPECT_EQ(panel().cointex->sprite, panel().sp);

    // One below the price: the tip appears and the dialog stays open, so the player can still
    // confirm once there is enough gold.
    DataManager::coin = 99;
    panel().confirmclick();
    EXPECT_EQ(tips(), std::vector<std::string>{"金币不足"});
    EXPECT_TRUE(dialogShown());
    EXPECT_FALSE(pickerShown());

    DataManager::coin = 100;
    panel().confirmclick();
    EXPECT_FALSE(dialogShown());
    ASSERT_TRUE(pickerShown());
    // Confirming has checked the gold but not taken it; it goes when the item is clicked below.
    EXPECT_EQ(DataManager::coin, 100);
    // One item per species of the roster, in roster order.
    auto& items = panel().unitview->selectlist;
    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(items[1]->data, &card);
    EXPECT_EQ(items[1]->nametext->text(), card.runtimedata->unitbase->Name);

    items[1]->click();
    EXPECT_FALSE(pickerShown());
    EXPECT_FALSE(items[0]->gameObject().active);
    EXPECT_EQ(DataManager::coin, 0);
    EXPECT_EQ(panel().roomcount, 1);
    ASSERT_EQ(panel().rds.size(), 1U);
    EXPECT_EQ(panel().rds[0]->unitname, quiet);
    EXPECT_EQ(slot.data, panel().rds[0].get());
    EXPECT_NE(&emptySlot(), &slot);
    EXPECT_EQ(emptySlot().data, nullptr);

    // The next build costs the next entry, reduced by the memory bonus.
    emptySlot().click();
    EXPECT_EQ(panel().numdes->text(), "460");
    MemoryBonus::equipAdd.set(StaticStr::coincostreduce, 0.25);
    emptySlot().click();
    // The bonus divides the price: 460 / 1.25 = 368, where taking off a quarter would give 345.
    // The second click is needed because the dialog works out its price when it opens.
    EXPECT_EQ(panel().numdes->text(), "368");
    panel().cancelclick();
    EXPECT_FALSE(dialogShown());
}

TEST_F(Rooms, AnUpgradeCostsTheLevelsNeedAndRaisesTheLevel) {
    ScrollControl& card = quietSpecies(2.0);
    FuhuaRoom& room = build(card);
    room.click();
    EXPECT_EQ(panel().des1->text(), "升级需要花费");
    EXPECT_EQ(panel().des2->text(), "确定升级吗？");
    EXPECT_EQ(panel().numdes->text(), "50");
    DataManager::coin = 50;
    // An upgrade needs no species, so this one click takes the gold and raises the level without
    // opening the picker.
    panel().confirmclick();
    EXPECT_FALSE(dialogShown());
    EXPECT_FALSE(pickerShown());
    EXPECT_EQ(DataManager::coin, 0);
    EXPECT_EQ(room.data->lv, 2);
    EXPECT_EQ(room.lv->text(), "火焰史莱姆  lv 2");
    EXPECT_EQ(room.speed->text(), "412 /s    升级 122 金币");  // 823 / 2 = 411.5
}

TEST_F(Rooms, ARoomBuiltAndARoomUpgradedAreCelebratedWithTheirSpeciesAndLevel) {
    const Celebration& celebration = *Celebration::ins;
    ScrollControl& card = quietSpecies();
    const UnitDataStatic& species = *card.runtimedata->unitbase;
    FuhuaRoom* room = nullptr;
    // The order of the cases matters: the first stores the room it built through the reference,
    // and the second upgrades that room. The lambdas capture nothing, as plain function pointers
    // require, and can do so because build() and panel() are static.
    const struct {
        const char* name;
        void (*act)(ScrollControl&, FuhuaRoom*&);
        const char* shown;
    } cases[] = {
        {"Built", [](ScrollControl& built, FuhuaRoom*& at) { at = &build(built); },
         "孵化室建成！\n火焰史莱姆  lv 1"},
        {"Upgraded",
         [](ScrollControl&, FuhuaRoom*& at) {
             at->click();
             DataManager::coin = 1'000'000;
             panel().confirmclick();
         },
         "孵化室升级！\n火焰史莱姆  lv 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(celebration.shown());
        c.act(card, room);
        ASSERT_TRUE(celebration.shown());
        EXPECT_EQ(celebration.caption->plainText(), c.shown);
        EXPECT_EQ(celebration.picture->sprite, species.sprite);
        // Runs past the celebration's life, so the next case starts with none shown.
        engine.runFrame(Celebration::lifeSeconds + 0.1);
    }
}

TEST_F(GameOnStore, AnUpgradeAsTheFirstRoomDialogShowsTheCoin) {
    // A saved room lets the upgrade dialog be the first one opened, with no build dialog before it
    // that could have set the coin's picture.
    store.setString("rooms", R"([{"unitname":"slime01","lv":2}])");
    start();
    SelectRoomPanel& panel = *SelectRoomPanel::ins;
    panel.roomlist.at(0)->click();
    ASSERT_TRUE(panel.confirmpanel->active);
    EXPECT_EQ(panel.des1->text(), "升级需要花费");
    EXPECT_FALSE(panel.sp.empty());
    EXPECT_EQ(panel.cointex->sprite, panel.sp);
}

TEST_F(Rooms, TheEndsOfThePriceTablesOpenNoDialog) {
    ScrollControl& card = quietSpecies();
    FuhuaRoom& room = build(card);
    // 999 is the last level, so there is no price to show and a tip appears instead. From 998 the
    // last step can still be opened, at the largest 64-bit price.
    room.data->lv = 999;
    room.click();
    EXPECT_FALSE(dialogShown());
    room.data->lv = 998;
    room.click();
    EXPECT_TRUE(dialogShown());
    EXPECT_EQ(panel().numdes->text(), std::to_string(std::numeric_limits<std::int64_t>::max()));
    // Closed again, so that the check after the next click cannot see this dialog.
    panel().cancelclick();

    // Set by hand to the limit on rooms; building that many would take as many payments.
    panel().roomcount = 100;
    emptySlot().click();
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(tips(), (std::vector<std::string>{"孵化室已达最高等级", "孵化室数量已达上限"}));
}

TEST_F(Rooms, RebornLeavesOnlyTheEmptySlotAndTheFirstPriceAgain) {
    ScrollControl& card = quietSpecies();
    build(card);
    build(card);
    card.runtimedata->dnadata->intparams[2] = 4;
    DataManager::Reborn(0);
    // Research outlives a reborn, while the rooms and their count do not.
    EXPECT_EQ(DNADataM::getdata(quiet)->intparams[2], 4);
    EXPECT_TRUE(panel().rds.empty());
    EXPECT_TRUE(panel().roomlist.empty());
    EXPECT_EQ(panel().roomcount, 0);
    // The lists are empty at once, but the slots are counted after a frame has run. Its length of
    // 0 adds no hatching time.
    engine.runFrame(0);
    ASSERT_EQ(panel().content->children().size(), 1U);
    EXPECT_EQ(panel().curroom, &emptySlot());
    emptySlot().click();
    EXPECT_EQ(panel().numdes->text(), "100");
}

TEST_F(Rooms, RoomsAreSavedInOrderAndComeBackAfterARestart) {
    ScrollControl& card = quietSpecies();
    build(card);
    build(*battle().BattleUnits.front());
    panel().rds[0]->lv = 3;
    DataManager::mgr->SaveData();
    EXPECT_EQ(store.getString("rooms"),
              R"([{"unitname":"slime03","lv":3},{"unitname":"slime01","lv":1}])");
    restart();
    ASSERT_EQ(panel().roomlist.size(), 2U);
    EXPECT_EQ(panel().roomcount, 2);
    // Looked up anew, since the card from before the restart belonged to the game that is gone.
    EXPECT_EQ(panel().roomlist[0]->data->unit, cardOf(quiet));
    EXPECT_EQ(panel().roomlist[0]->lv->text(), "火焰史莱姆  lv 3");
    EXPECT_EQ(panel().curroom, &emptySlot());
}

TEST_F(Rooms, ARoomOfASpeciesOutsideTheRosterIsKeptButNotShown) {
    // Written after the constructor's start, so the second start below is the one that reads it.
    store.setString("rooms", R"([{"unitname":"slime05","lv":4},{"unitname":"slime01","lv":2}])");
    start();
    ASSERT_EQ(panel().roomlist.size(), 1U);
    // The hidden room does not count, so it does not raise the price of the next one, which is
    // looked up by roomcount.
    EXPECT_EQ(panel().roomcount, 1);
    EXPECT_EQ(panel().roomlist[0]->data->unitname, "slime01");
    DataManager::mgr->SaveData();
    // Both rooms survive the save, but the shown ones are written first, so the hidden one moves
    // to the end.
    EXPECT_EQ(store.getString("rooms"),
              R"([{"unitname":"slime01","lv":2},{"unitname":"slime05","lv":4}])");
}

TEST_F(GameOnStore, ASaveBeforeTheRoomsAreRestoredKeepsTheSavedRooms) {
    const std::string saved = R"([{"unitname":"slime01","lv":2}])";
    store.setString("rooms", saved);
    // No room has been restored yet, so writing the current list would replace the saved one with
    // an empty one.
    SelectRoomPanel::saveRooms(store);
    EXPECT_EQ(store.getString("rooms"), saved);
    start();
    EXPECT_EQ(SelectRoomPanel::ins->roomlist.size(), 1U);
}

struct StoredRooms {
    const char* name;
    const char* text;
    // The levels of the rooms shown, all for slime01.
    std::vector<std::int32_t> levels;
    bool keptAside;
};

class UnreadableRooms : public GameOnStore, public ::testing::WithParamInterface<StoredRooms> {};

TEST_P(UnreadableRooms, FallBackAndKeepTheStoredText) {
    const StoredRooms& c = GetParam();
    store.setString("rooms", c.text);
    start();
    std::vector<std::int32_t> levels;
    for (const FuhuaRoom* slot : SelectRoomPanel::ins->roomlist) levels.push_back(slot->data->lv);
    EXPECT_EQ(levels, c.levels);
    // Checked in both directions: a text that counts as readable must not be kept aside either.
    EXPECT_EQ(store.hasKey("unreadable.rooms"), c.keptAside);
    if (c.keptAside) {
        EXPECT_EQ(store.getString("unreadable.rooms"), c.text);
    }
}

// An empty text and null mean no rooms, and a missing level means 1; none of these is kept aside.
// Levels outside the table are brought to its ends, -3 to 1 and 5000000000, which does not fit in
// 32 bits, to 999. A record without a species is dropped alone, but a level of the wrong type
// loses the whole list.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableRooms,
    ::testing::Values(
        StoredRooms{"Empty", "", {}, false}, StoredRooms{"JsonNull", "null", {}, false},
        StoredRooms{"NoLevelMeansOne", R"([{"unitname":"slime01"}])", {1}, false},
        StoredRooms{"NotJson", "[{", {}, true},
        StoredRooms{"NotAList", R"({"unitname":"slime01"})", {}, true},
        StoredRooms{"LevelBelowOne", R"([{"unitname":"slime01","lv":-3}])", {1}, true},
        StoredRooms{
            "LevelBeyondTheTable", R"([{"unitname":"slime01","lv":5000000000}])", {999}, true},
        StoredRooms{
            "RecordWithoutSpecies", R"([{"lv":2},{"unitname":"slime01","lv":2}])", {2}, true},
        StoredRooms{"LevelNotANumber", R"([{"unitname":"slime01","lv":"2"}])", {}, true}),
    [](const ::testing::TestParamInfo<StoredRooms>& param) {
        // Becomes the end of the test's name, so the names above must be unique and made of
        // letters, digits or underscores.
        return std::string(param.param.name);
    });

TEST_F(GameOnStore, RoomsStoredAsANumberAreKeptAsideAndNoneAreBuilt) {
    store.setInt("rooms", 7);
    start();
    EXPECT_TRUE(SelectRoomPanel::ins->roomlist.empty());
    // The number is kept aside as its decimal text.
    EXPECT_EQ(store.getString("unreadable.rooms"), "7");
}

}  // namespace
}  // namespace slime
