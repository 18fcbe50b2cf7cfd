/*
 * Checks what the game pays and shows for time spent away. Most tests make a saved store with
 * `savedGame`, which moves the last save back by a chosen number of seconds, then start the driver
 * again with `play` at the same fixed clock, so the time away is exactly that number. One test
 * instead runs the engine in its own process and moves the wall clock, as a front end does after a
 * pause. The last test compares sessions that differ only in how the video ends, which rests on
 * the fixed seed and equal played time.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "battle/BattleManager.h"
#include "platform/json/JsonWriter.h"
#include "platform/store/MemoryPrefsStore.h"
#include "platform/store/SqlitePrefsStore.h"
#include "platform/time/DateTime.h"
#include "platform/ui/Label.h"
#include "scenes/GameProcessState.h"
#include "state/DataManager.h"
#include "support/DriverAnswers.h"
#include "support/SlimeRun.h"
#include "support/StartedGame.h"
#include "support/TempFolder.h"

namespace slime {
namespace {

constexpr const char* clock = "2026-12-23T10:00:00";
constexpr const char* dialogText = "Canvas/OfflinePanel/offlinetext";

// A game saved and closed on `store`, then changed by hand: its last save lies `away` seconds
// before `clock`, and it has `maxlixian` extra hours.
void savedGame(const std::string& store, std::int64_t away, std::int32_t maxlixian = 0) {
    const DriverRun run =
        runSlime({"--headless", "--skip-title", "--store", store, "--clock", clock}, "quit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    std::string error;
    auto prefs = SqlitePrefsStore::open(store, &error);
    ASSERT_NE(prefs, nullptr) << error;
    // With `clock` at 10:00:00, an `away` of 61 gives 09:58:59. Both time keys get the same text,
    // so they agree on when the last save was.
    const std::string savedAt = toText(DateTime{parseDateTime(clock)->seconds - away});
    prefs->setString("systemtime", savedAt);
    prefs->setString("latestsystemtime", savedAt);
    prefs->setInt("maxlixian", maxlixian);
    ASSERT_TRUE(prefs->flush()) << prefs->lastError();
}

// Unlike `playAll`, this checks only the exit status and not that each answer is a success, so a
// test has to look at the answers it depends on.
std::vector<JsonValue> play(const std::string& store, const std::string& commands) {
    const DriverRun run =
        runSlime({"--headless", "--skip-title", "--seed", "3", "--store", store, "--clock", clock},
                 commands + "quit\n");
    EXPECT_EQ(run.status, 0) << run.err;
    return answersOf(run.out);
}

std::string offlineOf(const JsonValue& stateAnswer) {
    return textAt(stateOf(stateAnswer), "offline");
}

// The digits of the N0 number between `before` and `after` in `text`.
std::int64_t numberIn(const std::string& text, const std::string& before,
                      const std::string& after) {
    // From `Exp:1,234\n` between `Exp:` and a line break this gives 1234. An absent `before` gives
    // -1, which the callers' checks for more than 0 reject. An absent `after` takes the rest of
    // the text, as `substr` stops at the end.
    const std::size_t start = text.find(before);
    if (start == std::string::npos) return -1;
    const std::size_t from = start + before.size();
    std::string digits;
    for (char c : text.substr(from, text.find(after, from) - from)) {
        if (c != ',') digits += c;
    }
    return std::stoll(digits);
}

TEST(ScenarioOffline, TheDialogShowsTheTimeAwayCappedBy8HoursAndTheExtraOnes) {
    struct Case {
        const char* name;
        std::int64_t away;
        std::int32_t maxlixian;
        const char* starts;
    };
    // 61 seconds is the shortest whole time that opens the dialog. Twenty hours is cut to 8, or to
    // 8 + 2 = 10 with two extra hours.
    const Case cases[] = {
        {"JustOverAMinute", 61, 0, "离线时长:00:01:01\n\n造成伤害:"},
        {"TwentyHours", 20 * 3600, 0, "离线时长:08:00:00\n\n造成伤害:"},
        {"TwentyHoursTwoMore", 20 * 3600, 2, "离线时长:10:00:00\n\n造成伤害:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string store = folder.file("prefs.db");
        savedGame(store, c.away, c.maxlixian);
        const auto answers = play(store, std::string("state\nui ") + dialogText + "\n");
        ASSERT_EQ(answers.size(), 3U);
        EXPECT_TRUE(offlineOf(answers[0]).starts_with(c.starts)) << offlineOf(answers[0]);
        const JsonValue* nodes = answers[1].find("nodes");
        ASSERT_TRUE(nodes != nullptr && !nodes->items().empty()) << writeJson(answers[1]);
        EXPECT_EQ(textAt(nodes->items()[0], "text"), offlineOf(answers[0]));
    }
}

// A window that could not play for a while (a page the browser hid) tells the engine once it
// has put the time on the wall clock; the game counts it as time away from its last save.
TEST(ScenarioOffline, TimeAwayAFrontEndTellsOfGivesTheDialogPastAMinute) {
    // One time on each side of the minute: 50 seconds must leave the dialog closed, 7200 must open
    // it with 02:00:00.
    for (const std::int64_t away : {std::int64_t{50}, std::int64_t{2 * 3600}}) {
        SCOPED_TRACE(away);
        GameProcessState::reset();
        MemoryPrefsStore store;
        StartedGame game(store);
        game.engine.runFrame(1.0 / 60);
        // The time away counts from the last save, so saving right before the clock moves makes it
        // exactly `away`.
        DataManager::mgr->SaveData();
        VirtualClock& wall = game.engine.clock();
        wall.setWall(wall.wallSeconds() + away);

        game.engine.tellTimeAway();
        const Label& text = *BattleManager::ins->offlinetext;
        EXPECT_FALSE(text.gameObject().parent()->active) << "not before the next frame";
        game.engine.runFrame(1.0 / 60);
        EXPECT_EQ(text.gameObject().parent()->active, away > 60);
        if (away > 60) {
            EXPECT_TRUE(text.text().starts_with("离线时长:02:00:00")) << text.text();
        }
    }
    // After the loop the last game and its store are gone, so this leaves nothing of them for the
    // next test in the process.
    GameProcessState::reset();
}

TEST(ScenarioOffline, AMinuteAwayShowsNoDialog) {
    TempFolder folder;
    const std::string store = folder.file("prefs.db");
    // Exactly the limit: the dialog needs more than 60 seconds, as the 61 of the other tests
    // shows.
    savedGame(store, 60);
    const auto answers = play(store, "state\n");
    ASSERT_EQ(answers.size(), 2U);
    EXPECT_TRUE(stateOf(answers[0]).find("offline")->isNull());
}

TEST(ScenarioOffline, TheDialogTakesTheTapsMeantForTheBattleBehindIt) {
    TempFolder folder;
    const std::string store = folder.file("prefs.db");
    savedGame(store, 61);
    const auto answers =
        play(store, "tap Canvas/Panels/BattlePanel/view/UnitsPanel/UnitScroll\nui\n");
    ASSERT_EQ(answers.size(), 3U);
    EXPECT_TRUE(textAt(answers[0], "hit").starts_with("Canvas/OfflinePanel"))
        << writeJson(answers[0]);
    // Starts as false, so the test also fails when the panel is not listed at all.
    bool drawnOnTop = false;
    for (const JsonValue& node : answers[1].find("nodes")->items()) {
        if (textAt(node, "path") == "Canvas/OfflinePanel") {
            drawnOnTop = node.find("overlay") != nullptr && node.find("overlay")->asBool() == true;
        }
    }
    EXPECT_TRUE(drawnOnTop) << "the dialog is not on the overlay layer";
}

// The video is asked for while the dialog shows and ends after the dialog has closed by
// itself; the same battle is played with the video completed, skipped, or never asked for.
TEST(ScenarioOffline, ACompletedVideoPaysTheOfflineGainOnceMoreEvenAfterTheDialogClosed) {
    struct Outcome {
        std::string message;
        std::string exp;
        std::int64_t coin = 0;
    };
    // Every session has the same commands but for `end`, so its answers keep their places: 0 is
    // the state with the dialog open, 6 the state after 11 s, 7 the answer to `end` and 9 the
    // final state.
    auto playWith = [](const std::string& end) {
        TempFolder folder;
        const std::string store = folder.file("prefs.db");
        savedGame(store, 61);
        const auto answers =
            play(store,
                 "state\nad load-ok\nadvance 0.1\ntap Canvas/OfflinePanel/DoubleGain\nadvance "
                 "0.1\nadvance 11\nstate\n" +
                     end + "\nadvance 0.1\nstate\n");
        EXPECT_EQ(answers.size(), 11U);
        // ASSERT needs a function returning void, so a wrong count is left by hand before the
        // indices below are used.
        if (answers.size() != 11U) return Outcome{};
        EXPECT_EQ(offlineOf(answers[6]), "") << "the dialog is still shown after 11 s";
        EXPECT_EQ(answers[7].find("ok")->asBool(), true) << writeJson(answers[7]);
        const JsonValue last = stateOf(answers[9]);
        return Outcome{offlineOf(answers[0]), textAt(last, "Exp"), numberAt(last, "coin")};
    };
    const Outcome completed = playWith("ad complete");
    const Outcome skipped = playWith("ad skip");
    // This command only fills the place of the video's ending, which keeps the answer count and
    // the played time equal to the other two sessions.
    const Outcome without = playWith("get coin");

    const std::int64_t exp = numberIn(completed.message, "Exp:", "\n");
    const std::int64_t gold = numberIn(completed.message, "获得了", "金币");
    ASSERT_GT(exp, 0) << completed.message;
    ASSERT_GT(gold, 0) << completed.message;
    // All three sessions get the plain offline gain and the same battle, so the difference is the
    // extra payment alone, and it must equal the amounts the dialog named.
    EXPECT_EQ(std::stoll(completed.exp) - std::stoll(without.exp), exp);
    EXPECT_EQ(completed.coin - without.coin, gold);
    EXPECT_EQ(skipped.exp, without.exp);
    EXPECT_EQ(skipped.coin, without.coin);
}

}  // namespace
}  // namespace slime
