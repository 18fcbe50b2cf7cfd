/*
 * Looks at the same buttons before and after fifteen minutes of play, to see that they are greyed
 * while the price is out of reach and enabled once it is covered. The other checks read the labels
 * and pages for the words a player sees: prices with their currency, the species' name on a room,
 * and a page that has nothing to confirm. The helpers read the first node of a `ui` answer, so the
 * single checks query one exact path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DriverPlay.h"
#include "support/TempFolder.h"

namespace slime {
namespace {

constexpr const char* secondEntry = "Canvas/Panels/DNAPanel/units/content/DNAUnit[1]";
constexpr const char* info = "Canvas/Panels/DNAPanel/DNAInfo";
constexpr const char* firstRoom = "Canvas/Panels/RoomPanel/rooms/content/FuhuaRoom";

// The one node a `ui SEL` answer shows first.
const JsonValue& firstNode(const JsonValue& answer) { return answer.find("nodes")->items().at(0); }

bool enabledOf(const JsonValue& answer) {
    // A flag that is absent or not a boolean reads as disabled.
    return firstNode(answer).find("enabled")->asBool().value_or(false);
}

std::string shown(const JsonValue& answer) { return textAt(firstNode(answer), "text"); }

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A new game's gene, rooms and Other panels, before and after a quarter of an hour of play
// (which pays the second species' breed and a room).
TEST(ScenarioStateShows, WhatThePlayerCannotAffordIsGreyAndEveryPriceSaysItsCurrency) {
    TempFolder folder;
    const std::string entry = secondEntry;
    // The trailing numbers are the indexes used on `answers` below. Index 7 is the long advance,
    // so 2, 5 and 6 show the poor player and the later ones the player who can pay.
    const std::vector<std::string> commands{
        "tap Canvas/BottomBar/btn2",
        std::string("tap ") + firstRoom,
        "ui Canvas/RoomConfirm/box/confirmbtn",  // 2
        "tap Canvas/RoomConfirm/box/cancelbtn",
        "tap Canvas/BottomBar/btn1",
        "ui " + entry + "/guyong",                 // 5
        std::string("ui ") + info + "/leveupbtn",  // 6
        "advance 900 0.1",
        "ui " + entry + "/guyong",  // 8
        "tap " + entry + "/guyong",
        "tap " + entry,
        "tap Canvas/Panels/DNAPanel/units/content/DNAView/btn1",
        std::string("ui ") + info + "/destext",  // 12
        "tap Canvas/BottomBar/btn2",
        std::string("tap ") + firstRoom,
        "ui Canvas/RoomConfirm/box/confirmbtn",  // 15
        "tap Canvas/RoomConfirm/box/confirmbtn",
        "tap Canvas/RoomPicker/box/view/content/SelectFuhuaObect[1]",
        std::string("ui ") + firstRoom + "/lv",     // 18
        std::string("ui ") + firstRoom + "/speed",  // 19
        "state",                                    // 20
        "tap Canvas/BottomBar/btn4",
        "tap Canvas/Panels/OtherPanel/RemBtn",
        "ui Canvas/OtherMask/Box",  // 23
        "quit"};
    std::string input;
    for (const std::string& command : commands) input += command + "\n";
    const std::vector<JsonValue> answers = playAll(headlessOn(folder.file("prefs.db")), input);
    // Guards the indexes: a lost answer would make the checks read the wrong command's result.
    ASSERT_EQ(answers.size(), commands.size());

    EXPECT_FALSE(enabledOf(answers[2])) << "a room the gold does not pay";
    EXPECT_TRUE(enabledOf(answers[15])) << "the same room once the gold pays it";
    EXPECT_FALSE(enabledOf(answers[5])) << "a breed the experience does not pay";
    EXPECT_TRUE(enabledOf(answers[8])) << "the same breed once the experience pays it";
    EXPECT_EQ(shown(answers[6]), "选择研究");
    // Nothing is picked yet at this point, so the button asks for a choice and stays disabled.
    EXPECT_FALSE(enabledOf(answers[6]));
    EXPECT_TRUE(has(shown(answers[12]), "花费 100 基因")) << shown(answers[12]);
    // The price has to use the displayed word for the currency and not the key under which the
    // state keeps it.
    EXPECT_FALSE(has(shown(answers[12]), "dna"));

    const JsonValue state = stateOf(answers[20]);
    // The expected name is taken from the state, so the label is compared with the game's own
    // data; entry 1 is the species bred at index 9.
    const std::string species = textAt(state.find("roster")->items().at(1), "Name");
    EXPECT_EQ(shown(answers[18]), species + "  lv 1");
    EXPECT_TRUE(has(shown(answers[19]), " /s    升级 ")) << shown(answers[19]);
    EXPECT_TRUE(has(shown(answers[19]), " 金币")) << shown(answers[19]);

    std::string page;
    bool confirmShown = false;
    // The query on the box lists the nodes of the page; their texts are joined for the searches,
    // and the paths show whether a confirm button is among them.
    for (const JsonValue& node : answers[23].find("nodes")->items()) {
        page += textAt(node, "text") + "\n";
        confirmShown = confirmShown || textAt(node, "path") == "Canvas/OtherMask/Box/confirm";
    }
    EXPECT_TRUE(has(page, "融合功能尚未开放")) << page;
    EXPECT_FALSE(has(page, "2333"));
    EXPECT_FALSE(confirmShown) << "a reading page has its close button alone";
}

}  // namespace
}  // namespace slime
