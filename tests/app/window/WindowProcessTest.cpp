#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>

#include "VirtualDisplay.h"
#include "WindowRun.h"

namespace slime::test {
namespace {

// The roster is written by the game's own save only, never by the start: a store holding it
// after less than the save period of play was saved on the way out.
bool savedOnTheWayOut(const WindowRun& run) {
    const auto keys = run.storedKeys();
    return std::find(keys.begin(), keys.end(), "BattleTeam") != keys.end();
}

TEST(WindowProcessTest, WithoutADisplayAScreenshotIsDrawnOffScreenAndTheGameSaved) {
    WindowRun run;
    const auto window = run.start({"--screenshot", run.file("shot.png").string(), "--after", "1"});
    ASSERT_EQ(window->wait(60), 0) << window->errorOutput();
    const auto shot = run.picture("shot.png");
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(shot->width(), 540);
    EXPECT_EQ(shot->height(), 960);
    // The game changes keys at start; only the flush on the way out puts them in the file.
    EXPECT_TRUE(savedOnTheWayOut(run));
}

TEST(WindowProcessTest, ABadScriptStopsTheStartNamingItsLine) {
    WindowRun run;
    const std::string script = run.script("0 load Game\n1 jump\n");
    const auto window =
        run.start({"--screenshot", run.file("shot.png").string(), "--script", script});
    EXPECT_EQ(window->wait(60), 2);
    EXPECT_EQ(window->errorOutput(), "slime: " + script + ": line 2: unknown action 'jump'\n");
    EXPECT_FALSE(std::filesystem::exists(run.store())) << "nothing was played, nothing is written";
}

TEST(WindowProcessTest, AScriptTapOnNothingStopsTheWindowAndKeepsTheGame) {
    WindowRun run;
    const auto window = run.start({"--screenshot", run.file("shot.png").string(), "--after", "5",
                                   "--script", run.script("0.5 tap text:没有这个按钮\n")});
    EXPECT_EQ(window->wait(60), 1);
    EXPECT_EQ(window->errorOutput(),
              "slime: script line 1: no visible node matches 'text:没有这个按钮'\n");
    EXPECT_FALSE(run.storedKeys().empty());
    EXPECT_FALSE(std::filesystem::exists(run.file("shot.png")));
}

// The window as a player runs it: real time, on a (virtual) display.
class LiveWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(display_.name().empty()) << "Xvfb did not start (package xvfb)";
    }

    VirtualDisplay display_;
    WindowRun run_;
};

TEST_F(LiveWindowTest, ClosingTheWindowSavesAndFlushesTheStore) {
    const auto window = run_.start({"--script", run_.script("0.3 close\n")}, display_.name());
    ASSERT_EQ(window->wait(60), 0) << window->errorOutput();
    EXPECT_TRUE(savedOnTheWayOut(run_));
}

class ShutdownSignalTest : public LiveWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShutdownSignalTest, SavesAndFlushesTheStoreAndExitsZero) {
    const auto window =
        run_.start({"--script", run_.script("0.2 shot " + run_.file("ready.png").string() + "\n")},
                   display_.name());
    ASSERT_TRUE(run_.waitForFile("ready.png")) << "the window never drew";
    window->signal(GetParam());
    ASSERT_EQ(window->wait(30), 0) << window->errorOutput();
    EXPECT_TRUE(savedOnTheWayOut(run_));
}

INSTANTIATE_TEST_SUITE_P(Signals, ShutdownSignalTest, ::testing::Values(SIGINT, SIGTERM),
                         [](const ::testing::TestParamInfo<int>& sent) {
                             return std::string("SIG") + sigabbrev_np(sent.param);
                         });

}  // namespace
}  // namespace slime::test
