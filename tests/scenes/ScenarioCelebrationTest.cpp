#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DriverPlay.h"
#include "platform/json/JsonWriter.h"
#include "support/TempFolder.h"

namespace slime {
namespace {

constexpr const char* breed = "tap Canvas/Panels/DNAPanel/units/content/DNAUnit[1]/guyong";
constexpr const char* shownCaption = "ui Canvas/Celebration/Caption";

const std::vector<JsonValue>& nodesOf(const JsonValue& answer) {
    return answer.find("nodes")->items();
}

double fontOf(const JsonValue& node) { return node.find("font")->asDouble().value_or(0); }

// The nodes of a whole `ui` answer whose text starts with `start`.
int countStarting(const JsonValue& answer, const std::string& start) {
    int found = 0;
    for (const JsonValue& node : nodesOf(answer)) found += textAt(node, "text").starts_with(start);
    return found;
}

// The paths the celebration covers for taps: none, it takes none.
std::vector<std::string> coveredPaths(const JsonValue& answer) {
    std::vector<std::string> paths;
    for (const JsonValue& node : nodesOf(answer)) {
        if (node.find("covered") != nullptr) paths.push_back(textAt(node, "path"));
    }
    return paths;
}

// A breed (at the large text size) and a room built (at the normal one) each show their
// celebration once, readable, on top and taking no taps; it fades and is gone after its time.
TEST(ScenarioCelebration, ABreedAndARoomAreCelebratedOnceAndTheCelebrationGoesAway) {
    TempFolder folder;
    const std::vector<std::string> commands{
        // A quarter of an hour earns the experience of the second species and a room's gold.
        "advance 900 0.1",
        "setting textsize large",
        "tap Canvas/BottomBar/btn1",
        "ui",  // 3
        breed,
        "ui",          // 5
        shownCaption,  // 6
        "advance 0.7",
        shownCaption,  // 8
        "advance 0.7",
        "ui Canvas/Celebration",  // 10
        "setting textsize normal",
        "tap Canvas/BottomBar/btn2",
        "tap Canvas/Panels/RoomPanel/rooms/content/FuhuaRoom",
        "tap Canvas/RoomConfirm/box/confirmbtn",
        "tap Canvas/RoomPicker/box/view/content/SelectFuhuaObect[1]",
        shownCaption,  // 16
        "advance 1.4",
        "ui Canvas/Celebration",  // 18
        "quit"};
    std::string input;
    for (const std::string& command : commands) input += command + "\n";
    const auto answers = playAll(headlessOn(folder.file("prefs.db")), input);
    ASSERT_EQ(answers.size(), commands.size());

    EXPECT_EQ(countStarting(answers[3], "培育成功！"), 0);
    EXPECT_EQ(countStarting(answers[5], "培育成功！"), 1) << "shown once";
    EXPECT_EQ(coveredPaths(answers[5]), coveredPaths(answers[3]))
        << "the celebration takes taps from what lies under it";

    ASSERT_EQ(nodesOf(answers[6]).size(), 1U) << writeJson(answers[6]);
    const JsonValue& bred = nodesOf(answers[6])[0];
    EXPECT_EQ(textAt(bred, "text"), "培育成功！\n水史莱姆");
    EXPECT_GE(fontOf(bred), 40) << "large text";
    EXPECT_NE(bred.find("overlay"), nullptr) << "drawn on top";
    EXPECT_EQ(bred.find("opacity"), nullptr) << "whole at first";

    ASSERT_EQ(nodesOf(answers[8]).size(), 1U);
    const double fading = nodesOf(answers[8])[0].find("opacity")->asDouble().value_or(1);
    EXPECT_GT(fading, 0);
    EXPECT_LT(fading, 1);
    EXPECT_EQ(nodesOf(answers[10]).size(), 0U) << "gone after its time";

    ASSERT_EQ(nodesOf(answers[16]).size(), 1U) << writeJson(answers[16]);
    const JsonValue& built = nodesOf(answers[16])[0];
    EXPECT_EQ(textAt(built, "text"), "孵化室建成！\n水史莱姆  lv 1");
    EXPECT_GE(fontOf(built), 32);
    EXPECT_EQ(nodesOf(answers[18]).size(), 0U);
}

}  // namespace
}  // namespace slime
