/*
 * Drives the other panel by taps and checks two of its buttons: the one that rewards a watched
 * video and the one that switches damage numbers. Results are read from the game state, from `get`
 * and from the captions on screen. The switch case plays twice on one folder, which makes the
 * second run continue from the first one's save.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DriverPlay.h"
#include "support/TempFolder.h"

namespace slime {
namespace {

constexpr const char* panel = "Canvas/Panels/OtherPanel";

std::vector<JsonValue> play(const TempFolder& folder, const std::string& commands) {
    return playAll(headlessOn(folder.file("prefs.db")), commands);
}

// Returns a copy because the state it is taken from ends with this function. A null value stands
// for a missing member.
JsonValue otherOf(const JsonValue& answer) {
    const JsonValue state = stateOf(answer);
    const JsonValue* other = state.find("other");
    return other != nullptr ? *other : JsonValue();
}

// The text and the enabled flag of the one node a `ui SEL` answer lists.
std::pair<std::string, bool> shown(const JsonValue& answer) {
    const JsonValue* nodes = answer.find("nodes");
    if (nodes == nullptr || nodes->size() == 0) return {"", false};
    const JsonValue& node = nodes->items()[0];
    return {textAt(node, "text"), node.find("enabled")->asBool().value_or(false)};
}

TEST(ScenarioOtherPanel, AWatchedVideoGivesATicketAndTheButtonRestsTwoMinutes) {
    TempFolder folder;
    const std::string button = std::string(panel) + "/WatchAdBtn";
    const auto answers =
        play(folder, "ad load-ok\nadvance 0.1\ntap Canvas/BottomBar/btn4\ntap " + button +
                         "\ntap Canvas/OtherMask/Box/confirm\nad complete\nadvance 1\nstate\n"
                         "get AdTime\nui " +
                         button + "\nadvance 120\nui " + button + "\nquit\n");
    ASSERT_EQ(answers.size(), 13U);
    // Answer 7 is the `state` one second after the video completed.
    EXPECT_EQ(numberAt(stateOf(answers[7]), "AdTime"), 1);
    EXPECT_EQ(textAt(otherOf(answers[7]), "AdTimes"), "广告券：1");
    EXPECT_TRUE(otherOf(answers[7]).find("page")->isNull());
    EXPECT_EQ(numberAt(answers[8], "value"), 1) << "saved at once";
    // The rest lasts 120 seconds and one has passed, leaving 119, shown as 01:59. The next
    // `advance 120` outlasts it.
    EXPECT_EQ(shown(answers[9]), (std::pair<std::string, bool>{"支持一下(01:59)", false}));
    EXPECT_EQ(shown(answers[11]), (std::pair<std::string, bool>{"支持一下", true}));
}

TEST(ScenarioOtherPanel, TheDamageSwitchCaptionFollowsTheTapsAndTheSave) {
    TempFolder folder;
    const std::string button = std::string(panel) + "/ShowHideDmgBtn";
    const auto first = play(folder, "tap Canvas/BottomBar/btn4\ntap " + button + "\nui " + button +
                                        "\nadvance 6\nget switch\nquit\n");
    ASSERT_EQ(first.size(), 6U);
    EXPECT_EQ(shown(first[2]).first, "伤害显示：关");
    // The stored member is true while the caption says 关, so its sense is the reverse of the
    // caption's.
    EXPECT_EQ(textAt(first[4], "value"), R"({"showhidedmg":true})");

    const auto second = play(folder, "tap Canvas/BottomBar/btn4\nui " + button + "\ntap " + button +
                                         "\nui " + button + "\nquit\n");
    ASSERT_EQ(second.size(), 5U);
    // Read before any tap in this run, so the caption can only come from the save. The tap that
    // follows must turn it back to 开.
    EXPECT_EQ(shown(second[1]).first, "伤害显示：关");
    EXPECT_EQ(shown(second[3]).first, "伤害显示：开");
}

}  // namespace
}  // namespace slime
