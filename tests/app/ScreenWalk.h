#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/store/SqlitePrefsStore.h"
#include "support/SlimeRun.h"
#include "support/StoredMemories.h"
#include "support/TempFolder.h"

namespace slime {

// The readability walk: every panel and dialog of a late game, as the driver reaches them.
inline const std::string detail =
    "Canvas/Panels/BattlePanel/view/UnitsPanel/DetailRow/Frame/DetailScroll/DetailPanel/";
inline const std::string other = "Canvas/Panels/OtherPanel/";

struct Screen {
    std::string name;
    std::string commands;  // from the screen before
};

// Every panel and dialog of a late game, in the order a player meets them, each from the one
// before. The game starts on the offline dialog (its store was saved hours before the clock).
inline std::vector<Screen> walk() {
    std::vector<Screen> screens = {
        {"offline dialog", ""},
        {"battle", "key Escape\n"},
        {"detail", "tap Canvas/Panels/BattlePanel/view/UnitsPanel/UnitScroll\n"},
        {"extra skills", "tap " + detail + "jinhuaButton\n"},
        {"extra-skill offers", "tap Canvas/ExSkillDialog/box/ListShow/confirm\n"},
        {"closing paid offers", "tap Canvas/ExSkillDialog/box/cancel\n"},
        {"gene", "tap Canvas/ConfirmDialog/box/confirm\nadvance 0.5\nkey 2\n"},
        {"research row", "tap Canvas/Panels/DNAPanel/units/content/DNAUnit\n"},
        {"research", "tap Canvas/Panels/DNAPanel/units/content/DNAView/btn0\n"},
        {"rooms", "key 3\n"},
        {"room dialog", "tap Canvas/Panels/RoomPanel/rooms/content/FuhuaRoom[1]\n"},
        {"species picker", "tap Canvas/RoomConfirm/box/confirmbtn\n"},
        {"rooms built", "tap text:水史莱姆\nadvance 2\n"},
        {"memories", "key 4\n"},
        {"memory detail", "tap Canvas/Panels/StorePanel/RemView/RemGrid/Rem5\n"},
        {"discard confirmation", "tap Canvas/Panels/StorePanel/UpShow/DiscardButton\n"},
        {"Other", "key Escape\nadvance 0.5\nkey 5\n"},
    };
    for (const char* page : {"RebornBtn", "LunhuiBtn", "DesBtn", "LixianBtn", "RemBtn", "ShuchuBtn",
                             "LvHisBtn", "WatchAdBtn", "BackupsBtn", "SettingsBtn"}) {
        screens.push_back({page, "tap " + other + page + "\n"});
        screens.push_back({"", "key Escape\nadvance 0.5\n"});
    }
    screens.push_back({"reborn summary", "tap " + other +
                                             "RebornBtn\nadvance 0.5\ntap "
                                             "Canvas/OtherMask/Box/confirm\n"});
    return screens;
}

// A late game with two memories and a room, its clock ten hours after its save.
inline std::string lateStore(const TempFolder& folder) {
    std::string path = folder.file("late.db");
    EXPECT_EQ(runProgram({SLIME_LATE_STORE, path}, "").status, 0);
    auto store = SqlitePrefsStore::open(path, nullptr);
    EXPECT_TRUE(store);
    if (!store) return path;
    storeTwoMemories(*store);
    store->setString("rooms", R"([{"unitname":"slime01","lv":2}])");
    EXPECT_TRUE(store->flush());
    return path;
}

}  // namespace slime
