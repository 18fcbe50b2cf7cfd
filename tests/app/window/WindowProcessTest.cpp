#include "VirtualDisplay.h"
#include "WindowRun.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

namespace slime::test {
namespace {

TEST(WindowProcessTest, WithoutADisplayAScreenshotIsDrawnOffScreenAndTheStoreFlushed)
{
    WindowRun run;
    const auto window = run.start({"--screenshot", run.file("shot.png").string(), "--after", "1"});
    ASSERT_EQ(window->wait(60), 0) << window->errorOutput();
    const auto shot = run.picture("shot.png");
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(shot->width(), 540);
    EXPECT_EQ(shot->height(), 960);
    // The game changes keys at start; only the flush on the way out puts them in the file.
    EXPECT_FALSE(run.storedKeys().empty());
}

TEST(WindowProcessTest, ABadScriptStopsTheStartNamingItsLine)
{
    WindowRun run;
    const std::string script = run.script("0 load Game\n1 jump\n");
    const auto window = run.start({"--screenshot", run.file("shot.png").string(), "--script", script});
    EXPECT_EQ(window->wait(60), 2);
    EXPECT_EQ(window->errorOutput(), "slime: " + script + ": line 2: unknown action 'jump'\n");
    EXPECT_FALSE(std::filesystem::exists(run.store())) << "nothing was played, nothing is written";
}

TEST(WindowProcessTest, AScriptTapOnNothingStopsTheWindowAndKeepsTheGame)
{
    WindowRun run;
    const auto window = run.start({"--screenshot", run.file("shot.png").string(), "--after", "5",
                                   "--script", run.script("0.5 tap text:没有这个按钮\n")});
    EXPECT_EQ(window->wait(60), 1);
    EXPECT_EQ(window->errorOutput(), "slime: script line 1: no visible node matches 'text:没有这个按钮'\n");
    EXPECT_FALSE(run.storedKeys().empty());
    EXPECT_FALSE(std::filesystem::exists(run.file("shot.png")));
}

// The window as a player runs it: real time, on a (virtual) display.
class LiveWindowTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(display_.name().empty()) << "Xvfb did not start (package xvfb)"; }

    VirtualDisplay display_;
    WindowRun run_;
};

TEST_F(LiveWindowTest, ClosingTheWindowFlushesTheStore)
{
    const auto window = run_.start({"--script", run_.script("0.3 close\n")}, display_.name());
    ASSERT_EQ(window->wait(60), 0) << window->errorOutput();
    EXPECT_FALSE(run_.storedKeys().empty());
}

class ShutdownSignalTest : public LiveWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShutdownSignalTest, FlushesTheStoreAndExitsZero)
{
    const auto window = run_.start({"--script", run_.script("0.2 shot " + run_.file("ready.png").string() + "\n")}, display_.name());
    ASSERT_TRUE(run_.waitForFile("ready.png")) << "the window never drew";
    window->signal(GetParam());
    ASSERT_EQ(window->wait(30), 0) << window->errorOutput();
    EXPECT_FALSE(run_.storedKeys().empty());
}

INSTANTIATE_TEST_SUITE_P(Signals, ShutdownSignalTest, ::testing::Values(SIGINT, SIGTERM));

}  // namespace
}  // namespace slime::test
