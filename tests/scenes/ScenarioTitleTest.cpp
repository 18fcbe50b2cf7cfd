/*
 * Launches the game on a store file, feeds it a script and checks what the title and the battle
 * report. Running the same launch twice on one file shows that the first start leaves a flag
 * behind which changes the caption and the first-game state of the second. Another run goes in
 * without the title and has to look like a returning player's at once.
 */
#include <gtest/gtest.h>

#include "support/DriverAnswers.h"
#include "support/SlimeRun.h"
#include "support/TempFolder.h"

namespace slime {
namespace {

struct TitleRun {
    std::string caption;  // the start button's text, as `ui` shows it
    JsonValue before;     // state on the title
    JsonValue after;      // state once started
};

std::string caption(const JsonValue& uiAnswer) {
    for (const JsonValue& node : uiAnswer.find("nodes")->items()) {
        if (textAt(node, "path") == "Canvas/StartButton") return textAt(node, "text");
    }
    return "<no start button>";
}

// One launch on `store`: the title, the start button, the battle.
TitleRun launch(const std::string& store) {
    const DriverRun run =
        runSlime({"--headless", "--store", store, "--clock", "2026-12-23T10:00:00"},
                 "ui\nstate\ntap Canvas/StartButton\nstate\nget firstgame\nquit\n");
    EXPECT_EQ(run.status, 0) << run.err;
    const auto answers = answersOf(run.out);
    // The answers are picked by position below, so a run with another number of them is reported
    // with its output and gives an empty TitleRun. The fatal ASSERT macros cannot be used here,
    // since they need a function returning void.
    if (answers.size() != 6) {
        ADD_FAILURE() << run.out;
        return {};
    }
    EXPECT_EQ(textAt(answers[4], "value"), "false");
    return {caption(answers[0]), stateOf(answers[1]), stateOf(answers[3])};
}

TEST(ScenarioTitle, AFreshStoreOpensOnTheTitleAndTheNextLaunchIsAReturningOne) {
    TempFolder folder;
    const std::string store = folder.file("prefs.db");

    const TitleRun first = launch(store);
    EXPECT_EQ(first.caption, "开始游戏");
    EXPECT_EQ(textAt(first.before, "scene"), "Title");
    EXPECT_EQ(textAt(first.after, "scene"), "Game");
    // The running game still counts as the first one, although launch() has already seen the
    // stored flag read "false".
    EXPECT_EQ(first.after.find("isFirstGame")->asBool(), true);

    const TitleRun second = launch(store);
    EXPECT_EQ(second.caption, "继续游戏");
    EXPECT_EQ(second.before.find("isFirstGame")->asBool(), false);
    EXPECT_EQ(textAt(second.after, "scene"), "Game");
    EXPECT_EQ(second.after.find("isFirstGame")->asBool(), false);
}

TEST(ScenarioTitle, SkipTitleStartsTheBattleAsAReturningPlayer) {
    TempFolder folder;
    const std::string store = folder.file("prefs.db");
    // No start button is tapped in this script, so the first `state` must already answer from the
    // battle.
    const DriverRun run = runSlime(headlessOn(store), "state\nget firstgame\nquit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto answers = answersOf(run.out);
    ASSERT_EQ(answers.size(), 3U) << run.out;
    const JsonValue state = stateOf(answers[0]);
    EXPECT_EQ(textAt(state, "scene"), "Game");
    EXPECT_EQ(state.find("isFirstGame")->asBool(), false);
    EXPECT_EQ(textAt(answers[1], "value"), "false");
}

}  // namespace
}  // namespace slime
