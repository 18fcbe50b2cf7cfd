/*
 * Feeds command scripts to a HeadlessDriver and checks its answers, exit status, error output and
 * the store it leaves. Single commands go through the harness's `ask`; `runDriver` plays a whole
 * script and so also covers how a run ends: by `quit`, by the end of input or by a signal. Each
 * `runDriver` call builds a new driver on the fixture's engine and ads, so what a run does to them
 * is still there for the checks after it.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "DriverHarness.h"
#include "app/BoundedLine.h"
#include "app/HeadlessDriver.h"
#include "platform/store/ShutdownSignals.h"
#include "platform/store/SqlitePrefsStore.h"
#include "platform/store/WorkingCopyPrefsStore.h"
#include "platform/time/DateTime.h"

namespace slime::test {
namespace {

class HeadlessDriverTest : public DriverHarness {
protected:
    struct Run {
        int status = -1;
        std::vector<JsonValue> answers;
        std::string err;
    };

    // The store is a parameter so that a test can pass one that fails to write or one backed by a
    // file.
    Run runDriver(PrefsStore& onStore, const std::string& script) {
        HeadlessDriver driver(engine, onStore, ads);
        std::istringstream in(script);
        std::ostringstream out;
        std::ostringstream err;
        Run run;
        run.status = driver.run(in, out, err);
        run.answers = answersOf(out.str());
        run.err = err.str();
        return run;
    }
};

// A store whose disk is gone: every flush fails and keeps the keys changed.
class BrokenDiskStore : public WorkingCopyPrefsStore {
protected:
    // The text set in `error` is what the driver has to repeat in its answer and on the error
    // stream.
    bool writeChanges(std::span<const Change>, std::span<const std::string>,
                      std::string& error) override {
        error = "preferences store \"x.db\" cannot be written (disk I/O error)";
        return false;
    }
};

TEST_F(HeadlessDriverTest, BadCommandsAnswerAnErrorAndTheDriverGoesOn) {
    struct Case {
        const char* line;
        const char* error;
    };
    // The lines run in this order in one driver, so none may leave something behind: `release` and
    // the `ad` lines count on nothing being pressed or loading. The upper limits are crossed by
    // 2e7 seconds, above 10000000, and by 1000 / 1e-7 = 1e10 frames, above 1e9. The first line is
    // empty and still gets its answer.
    const Case cases[] = {
        {"", "empty command"},
        {"jump 3", "unknown command 'jump'"},
        {"advance", "usage: advance SECONDS [STEP] [progress]"},
        {"advance 1 2 3", "usage: advance SECONDS [STEP] [progress]"},
        {"advance abc", "advance needs a positive number of seconds, got 'abc'"},
        {"advance 0", "advance needs a positive number of seconds, got '0'"},
        {"advance -2", "advance needs a positive number of seconds, got '-2'"},
        {"advance inf", "advance needs a positive number of seconds, got 'inf'"},
        {"advance nan", "advance needs a positive number of seconds, got 'nan'"},
        {"advance 1 0", "advance needs a positive frame step, got '0'"},
        {"advance 2e7", "advance takes at most 10000000 seconds at a time, got 2e7"},
        {"advance 1000 1e-7", "advance would run more than 1000000000 frames; use a larger step"},
        {"tap", "tap: a node path or text:SUBSTRING is needed"},
        {"tap text:", "tap: text: needs the text to look for"},
        {"tap Canvas/Nowhere", "no node matches 'Canvas/Nowhere'"},
        {"tap text:不存在", "no node matches 'text:不存在'"},
        {"tap Canvas/Hidden", "'Canvas/Hidden' is not visible"},
        {"release", "release: nothing is pressed"},
        {"drag",
         "drag needs a distance from -10000 to 10000 units and a node, e.g. `drag -300 "
         "text:绿史莱姆`"},
        {"drag text:开始",
         "drag needs a distance from -10000 to 10000 units and a node, e.g. `drag -300 "
         "text:绿史莱姆`"},
        {"drag 1e9 Canvas/List",
         "drag needs a distance from -10000 to 10000 units and a node, e.g. `drag -300 "
         "text:绿史莱姆`"},
        {"drag nan Canvas/List",
         "drag needs a distance from -10000 to 10000 units and a node, e.g. `drag -300 "
         "text:绿史莱姆`"},
        {"drag -300", "drag: a node path or text:SUBSTRING is needed"},
        {"drag -300 Canvas/Hidden", "'Canvas/Hidden' is not visible"},
        {"ui Canvas/Card[2]", "no node matches 'Canvas/Card[2]'"},
        {"get", "usage: get KEY"},
        {"state now", "state takes no argument"},
        {"panels now", "panels takes no argument"},
        {"flush all", "flush takes no argument"},
        {"quit now", "quit takes no argument"},
        {"save", "nothing to save"},
        {"ad", "usage: ad load-ok|load-error|complete|skip|show-fail"},
        {"ad win", "usage: ad load-ok|load-error|complete|skip|show-fail"},
        {"ad load-ok", "ad load-ok: no ad is loading"},
        {"ad complete", "ad complete: no video is showing"},
    };
    std::string script;
    for (const Case& c : cases) {
        script += std::string(c.line) + "\n";
    }
    // The valid command at the end proves that the driver still serves after the errors.
    const Run run = runDriver(store, script + "advance 1\n");

    ASSERT_EQ(run.answers.size(), std::size(cases) + 1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_FALSE(ok(run.answers[i])) << cases[i].line;
        EXPECT_EQ(text(run.answers[i], "error"), cases[i].error) << cases[i].line;
    }
    EXPECT_TRUE(ok(run.answers.back()));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(scene.clicks, 0);
}

TEST_F(HeadlessDriverTest, AnOverlongLineGetsOneShortErrorAndTheNextCommandIsServed) {
    // The first line is 5 + 4194304 bytes, over 64 times the limit, and must give one answer, not
    // one for each piece of it. The next two hold exactly 65536 and 65537 bytes, the last length
    // allowed and the first refused.
    const std::string longest(BoundedLine::maxBytes, 'x');
    const Run run = runDriver(store, "jump " + std::string(4 << 20, 'y') + "\n" + longest + "\n" +
                                         longest + "x\nflush\n");
    ASSERT_EQ(run.answers.size(), 4u);
    const std::string refused = writeJson(run.answers[0]);
    EXPECT_EQ(
        refused,
        R"({"ok":false,"error":"a command line may hold at most 65536 bytes; a longer one was ignored"})");
    EXPECT_NE(writeJson(run.answers[1]), refused) << "a line of exactly the limit is read";
    EXPECT_EQ(writeJson(run.answers[2]), refused);
    EXPECT_EQ(run.answers[3].find("ok")->asBool(), true);
}

TEST_F(HeadlessDriverTest, AdvanceRunsFramesUntilTheGameTimeHasPassed) {
    // Without a step a frame lasts 1/60 s, so 2 s are 120 frames.
    const JsonValue first = ask("advance 2");
    EXPECT_EQ(first.find("frames")->asInt64(), 120);
    EXPECT_NEAR(engine.clock().gameTime(), 2.0, 1e-9);

    // Three whole steps of 0.3 s and a last frame of 0.1 s.
    const JsonValue second = ask("advance 1 0.3");
    EXPECT_EQ(second.find("frames")->asInt64(), 4);
    // `time` is the whole game time, 2 + 1 s, not the length of this advance.
    EXPECT_NEAR(second.find("time")->asDouble().value(), 3.0, 1e-9);
    EXPECT_EQ(engine.frameCount(), 124u);

    // A step longer than the advance is cut to it.
    ask("advance 0.5 10");
    EXPECT_NEAR(engine.clock().gameTime(), 3.5, 1e-9);
    EXPECT_EQ(engine.frameCount(), 125u);
}

TEST_F(HeadlessDriverTest, AdvanceMovesTheWallClockWithTheGameTime) {
    // 90 s in steps of 0.25 s are 360 frames. A quarter has an exact binary value, so adding the
    // steps brings no rounding that could cost the clock a second.
    engine.clock().setWall(1'000'000);
    const JsonValue answer = ask("advance 90 0.25");
    EXPECT_EQ(engine.clock().wallSeconds(), 1'000'090);
    EXPECT_EQ(text(answer, "clock"), toText(DateTime{1'000'090}));
}

TEST_F(HeadlessDriverTest, GetAnswersTheWorkingCopyValueWithItsKind) {
    // Nothing is flushed here, so the values come from the working copy. The float 0.1f must print
    // as 0.1, not with the longer digits its conversion to double has (0.10000000149...), and a
    // key never set answers null for kind and value instead of an error.
    store.setInt("coin", -12);
    store.setFloat("speed", 0.1f);
    store.setString("name", "史莱姆 \"1\"");
    struct Case {
        const char* line;
        const char* json;
    };
    const Case cases[] = {
        {"get coin", R"({"ok":true,"key":"coin","kind":"int","value":-12})"},
        {"get speed", R"({"ok":true,"key":"speed","kind":"float","value":0.1})"},
        {"get name", R"({"ok":true,"key":"name","kind":"text","value":"史莱姆 \"1\""})"},
        {"get Exp", R"({"ok":true,"key":"Exp","kind":null,"value":null})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(writeJson(ask(c.line)), c.json) << c.line;
    }
}

TEST_F(HeadlessDriverTest, FlushWritesTheChangedKeys) {
    store.setInt("coin", 1);
    store.setInt("dna", 2);
    const JsonValue answer = ask("flush");
    EXPECT_TRUE(ok(answer));
    EXPECT_EQ(answer.find("written")->asInt64(), 2);
    EXPECT_EQ(store.flushCount(), 1);
    EXPECT_EQ(store.dirtyCount(), 0u);
}

TEST_F(HeadlessDriverTest, QuitFlushesAndIgnoresTheRestOfTheInput) {
    store.setInt("coin", 1);
    const Run run = runDriver(store, "quit\nadvance 5\n");
    ASSERT_EQ(run.answers.size(), 1u);
    EXPECT_TRUE(ok(run.answers[0]));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(store.dirtyCount(), 0u);
    EXPECT_EQ(engine.frameCount(), 0u);
}

TEST_F(HeadlessDriverTest, EndOfInputMeansQuit) {
    const Run run = runDriver(store, "advance 1\n");
    store.setInt("coin", 1);  // not flushed yet: the run is over

    EXPECT_EQ(run.status, 0);
    // The run flushed without a command asking for it, and the single answer is that of `advance`:
    // the end of input gives none of its own.
    EXPECT_EQ(store.flushCount(), 1);
    EXPECT_EQ(run.answers.size(), 1u);
}

TEST_F(HeadlessDriverTest, AFailedLastFlushIsReportedAndTheExitStatusIsOne) {
    BrokenDiskStore broken;
    broken.setInt("coin", 1);
    const std::string expected = "preferences store \"x.db\" cannot be written (disk I/O error)";

    const Run quit = runDriver(broken, "quit\n");
    ASSERT_EQ(quit.answers.size(), 1u);
    EXPECT_EQ(text(quit.answers[0], "error"), expected);
    EXPECT_EQ(quit.status, 1);
    EXPECT_EQ(quit.err, "slime: " + expected + "\n");

    // With no command there is no answer to carry the error, so only the error stream and the
    // status show it. The key is still marked as changed after the failed run above, so this flush
    // has something to write.
    const Run endOfInput = runDriver(broken, "");
    EXPECT_EQ(endOfInput.status, 1);
    EXPECT_EQ(endOfInput.err, "slime: " + expected + "\n");
    EXPECT_EQ(broken.dirtyCount(), 1u);  // kept for a later try
}

TEST_F(HeadlessDriverTest, StateJoinsTheReportersInTheirOrderAndSurvivesABrokenOne) {
    // Thirty digits exceed a 64-bit integer and the precision of a double, so this member travels
    // as text.
    StateReport::addReporter("Exp",
                             [] { return JsonValue::string("123456789012345678901234567890"); });
    StateReport::addReporter("coin", [] { return JsonValue::number(std::int64_t{6}); });
    StateReport::addReporter("extra", [] { return JsonValue::boolean(true); });
    // A reporter added again (the next scene build) keeps its member's place.
    StateReport::addReporter("coin", [] { return JsonValue::number(std::int64_t{7}); });
    EXPECT_EQ(writeJson(ask("state")),
              R"({"ok":true,"state":{"Exp":"123456789012345678901234567890",)"
              R"("coin":7,"extra":true,"scene":"Test"}})");

    // Replaces the reporter for coin. Its exception fails the whole `state` command but must not
    // end the driver, which the `advance` below shows.
    StateReport::addReporter("coin", []() -> JsonValue { throw std::runtime_error("no battle"); });
    const JsonValue broken = ask("state");
    EXPECT_FALSE(ok(broken));
    EXPECT_EQ(text(broken, "error"), "state failed: no battle");
    EXPECT_TRUE(ok(ask("advance 0.1")));
}

TEST_F(HeadlessDriverTest, SaveRunsTheGamesSaveAction) {
    int saves = 0;
    // With no action set, `save` answers "nothing to save", as in the table of bad commands.
    DriverActions::setSave([&] { ++saves; });
    EXPECT_TRUE(ok(ask("save")));
    EXPECT_EQ(saves, 1);
}

// The load answer goes to the listener on the main thread, that is with the next frame.
struct LoadListener : RewardAdLoadListener {
    int loaded = 0;
    int errors = 0;
    void onLoadError(int, const std::string&) override { ++errors; }
    void onLoaded(std::shared_ptr<RewardAd>) override { ++loaded; }
};

TEST_F(HeadlessDriverTest, AdCommandsAnswerTheLoadsInProgress) {
    ads.init({"app", "slime"}, {});
    LoadListener listener;
    const RewardSlot slot = *ads.buildSlot("slot", "", AdOrientation::Vertical);

    ads.load(slot, listener);
    // The command only hands the answer over; the frames of the `advance` deliver it, so the count
    // is read after them.
    EXPECT_TRUE(ok(ask("ad load-ok")));
    ask("advance 0.1");
    EXPECT_EQ(listener.loaded, 1);

    ads.load(slot, listener);
    EXPECT_TRUE(ok(ask("ad load-error")));
    ask("advance 0.1");
    EXPECT_EQ(listener.errors, 1);
    EXPECT_FALSE(ok(ask("ad load-error")));  // nothing loading any more
}

// A signal waiting for the driver ends it as the end of input would: the store is flushed.
TEST_F(HeadlessDriverTest, ShutdownSignalFlushesTheStoreDeathTest) {
    const auto path = std::filesystem::path(::testing::TempDir()) / "driver-shutdown.db";
    // Removes what an earlier test run may have left, so the 42 read at the end can only come from
    // this one.
    std::filesystem::remove(path);
    // The block runs in a child process, so the signal does not reach the test runner. It is
    // raised before the driver starts and must end the run before `advance` is answered. Status 3
    // stands for a run with status 0 and no answers, 4 for any other run. std::exit does not
    // destroy the block's locals, so the value reaches the disk by the driver's flush, not by the
    // destruction of `file`.
    EXPECT_EXIT(
        {
            auto file = SqlitePrefsStore::open(path.string(), nullptr);
            file->setInt("coin", 42);
            installShutdownSignals();
            std::raise(SIGTERM);
            const Run run = runDriver(*file, "advance 100\n");
            std::exit(run.status == 0 && run.answers.empty() ? 3 : 4);
        },
        ::testing::ExitedWithCode(3), "");
    auto reopened = SqlitePrefsStore::open(path.string(), nullptr);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->getInt("coin"), 42);
}

}  // namespace
}  // namespace slime::test
