/*
 * Confirms a rebirth on a prepared store and compares the state while its page is open with the
 * state afterwards. `preparedStore` writes the starting values, `play` runs the fixed command list
 * on them, and `shownPoints` reads the promised payment off the page. The same run is made without
 * ad tickets and with two, because a ticket changes the payment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DriverPlay.h"
#include "platform/store/SqlitePrefsStore.h"
#include "support/TempFolder.h"

namespace slime {
namespace {

constexpr const char* rewardLine = "当前重生获得基因点";

// A returning player's store: `tickets` ad tickets, some gene research and gene points.
std::string preparedStore(const TempFolder& folder, std::int32_t tickets) {
    std::string path = folder.file("prefs.db");
    std::string error;
    auto store = SqlitePrefsStore::open(path, &error);
    EXPECT_NE(store, nullptr) << error;
    store->setInt("firstgameAAA", 1);
    store->setInt("AdTime", tickets);
    // The expected balance after the rebirth starts from this 100.
    store->setString("dna", "100");
    store->setString("intdic", R"({"经验获取":3})");
    // The values must be on disk before the driver opens the same path.
    EXPECT_TRUE(store->flush());
    return path;
}

std::vector<JsonValue> play(const std::string& store, const std::string& commands) {
    return playAll(headlessOn(store), commands);
}

// The points the reborn page of a `state` answer shows, its group separators dropped.
std::int64_t shownPoints(const JsonValue& state) {
    const JsonValue* other = state.find("other");
    const JsonValue* page = other != nullptr ? other->find("page") : nullptr;
    if (page == nullptr || page->isNull()) {
        ADD_FAILURE() << "the reborn page is not shown";
        return -1;
    }
    const std::string des = textAt(*page, "Des");
    // Takes the last occurrence, so the number read is the one after the final mention of the
    // reward.
    const auto at = des.rfind(rewardLine);
    if (at == std::string::npos) {
        ADD_FAILURE() << des;
        return -1;
    }
    std::string digits = des.substr(at + std::string(rewardLine).size());
    // `stoll` would stop at a comma and read "1,234" as 1; without the separators it reads 1234.
    digits.erase(std::remove(digits.begin(), digits.end(), ','), digits.end());
    return std::stoll(digits);
}

// Answer 3 is the state with the page open and answer 5 the one after confirming.
const std::vector<std::string> commands{"advance 40", "tap Canvas/BottomBar/btn4", "tap text:重生",
                                        "state",      "tap text:确认重生",         "state",
                                        "quit"};

std::string joined() {
    std::string all;
    for (const std::string& c : commands) all += c + "\n";
    return all;
}

TEST(ScenarioReborn, TheOtherPanelsRebornPageStartsTheRunAgainAndPaysItsPoints) {
    struct Case {
        std::int32_t tickets;
        std::int64_t factor;
        std::int64_t left;
    };
    // If the page shows 40 points, no ticket gives 100 + 40 = 140, while two tickets give 100 + 2
    // * 40 = 180 and leave one.
    for (const Case& c : {Case{0, 1, 0}, Case{2, 2, 1}}) {
        TempFolder folder;
        const auto answers = play(preparedStore(folder, c.tickets), joined());
        ASSERT_EQ(answers.size(), commands.size());
        const JsonValue before = stateOf(answers[3]);
        const JsonValue after = stateOf(answers[5]);
        const std::int64_t points = shownPoints(before);
        ASSERT_GT(points, 0);
        // Without some experience gained first, finding "0" after the rebirth would prove nothing.
        EXPECT_NE(textAt(before, "Exp"), "0") << "the battle ran before the reborn";

        EXPECT_EQ(numberAt(after, "dna"), 100 + c.factor * points) << c.tickets << " tickets";
        EXPECT_EQ(numberAt(after, "AdTime"), c.left);
        EXPECT_EQ(textAt(after, "Exp"), "0");
        EXPECT_EQ(numberAt(after, "coin"), 0);
        const JsonValue* roster = after.find("roster");
        ASSERT_TRUE(roster != nullptr && roster->size() == 1) << c.tickets << " tickets";
        EXPECT_EQ(numberAt(roster->items()[0], "lv"), 1);
        const JsonValue* boss = after.find("boss");
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(numberAt(*boss, "bossid"), 0);
        EXPECT_EQ(textAt(*boss, "life"), "300");
        // The gene research written by `preparedStore` has to outlive the reset of level, coin and
        // boss.
        EXPECT_EQ(numberAt(*after.find("intdic"), "经验获取"), 3);
        EXPECT_EQ(numberAt(after, "panel"), 0);
        EXPECT_TRUE(after.find("other")->find("page")->isNull());
    }
}

}  // namespace
}  // namespace slime
