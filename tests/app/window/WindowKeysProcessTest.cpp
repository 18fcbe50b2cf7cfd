#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>

#include "VirtualDisplay.h"
#include "WindowRun.h"
#include "app/window/WindowGeometry.h"
#include "platform/store/PrefsFileReader.h"

namespace slime::test {
namespace {

// The window as a player runs it, on a virtual display of 1280 x 1024 without a window manager.
class WindowKeysProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(display_.name().empty()) << "Xvfb did not start (package xvfb)";
    }

    std::string geometryFile() const { return WindowGeometryFile::pathFor(run_.store()); }
    void remember(const std::string& json) const { std::ofstream(geometryFile()) << json; }
    WindowGeometry remembered() const {
        std::string problem;
        const auto geometry = WindowGeometryFile::read(geometryFile(), problem);
        EXPECT_TRUE(geometry.has_value()) << problem;
        return geometry.value_or(WindowGeometry{});
    }
    // A plain run (no script) stopped as a player's SIGTERM would, once it has started.
    void playAndStop() const {
        const auto window = run_.start({}, display_.name());
        // The log's record is written once the store is open, after the signal handlers.
        ASSERT_TRUE(run_.waitForFile("prefs.db-wal-owner"));
        window->signal(SIGTERM);
        ASSERT_EQ(window->wait(30), 0) << window->errorOutput();
    }

    VirtualDisplay display_;
    WindowRun run_;
};

TEST_F(WindowKeysProcessTest, EscapeInTheWindowClosesTheOtherPanelsPage) {
    // Without the keys the page would stay open and the last tap close it: the run would end
    // well. The tab key shows the panel, Esc closes its page, and the tap finds no button.
    const auto window = run_.start({"--script", run_.script("0.2 key 5\n"
                                                            "0.4 tap text:记忆说明\n"
                                                            "0.6 key Escape\n"
                                                            "0.8 tap Canvas/OtherMask/Box/cancel\n"
                                                            "1 close\n")},
                                   display_.name());
    EXPECT_EQ(window->wait(60), 1);
    EXPECT_EQ(window->errorOutput(),
              "slime: script line 4: no visible node matches 'Canvas/OtherMask/Box/cancel'\n");
}

TEST_F(WindowKeysProcessTest, F11FillsTheScreen) {
    const auto window = run_.start(
        {"--script",
         run_.script("0.2 key F11\n1 shot " + run_.file("full.png").string() + "\n1.1 close\n")},
        display_.name());
    ASSERT_EQ(window->wait(60), 0) << window->errorOutput();
    const auto shot = run_.picture("full.png");
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(shot->width(), 1280);
    EXPECT_EQ(shot->height(), 1024);
    EXPECT_FALSE(std::filesystem::exists(geometryFile())) << "a script run remembers nothing";
}

TEST_F(WindowKeysProcessTest, CtrlSWritesTheStoreFileWhileThePlayGoesOn) {
    const auto window = run_.start(
        {"--script",
         run_.script("0.2 key Ctrl+S\n0.4 shot " + run_.file("saved.png").string() + "\n")},
        display_.name());
    ASSERT_TRUE(run_.waitForFile("saved.png")) << "the window never drew";
    // The roster is written by the game's save only, long before its first periodic flush;
    // the file is read as it is while the game holds it.
    std::string reason;
    const auto values = PrefsFileReader::read(run_.store(), reason);
    ASSERT_TRUE(values.has_value()) << reason;
    EXPECT_EQ(values->count("BattleTeam"), 1u);
    window->signal(SIGTERM);
    EXPECT_EQ(window->wait(30), 0) << window->errorOutput();
}

TEST_F(WindowKeysProcessTest, APlainRunReopensAtItsLastSizeAndPlace) {
    remember(R"({"x":30,"y":40,"width":600,"height":900,"fullscreen":false})");
    playAndStop();
    EXPECT_EQ(remembered(), (WindowGeometry{30, 40, 600, 900, false}));
}

TEST_F(WindowKeysProcessTest, APlaceOffTheScreenComesBackOnIt) {
    remember(R"({"x":5000,"y":-3000,"width":600,"height":2000,"fullscreen":false})");
    playAndStop();
    EXPECT_EQ(remembered(), (WindowGeometry{680, 0, 600, 1024, false}));
}

TEST_F(WindowKeysProcessTest, AFirstPlainRunRemembersTheDefaultSize) {
    playAndStop();
    const WindowGeometry geometry = remembered();
    EXPECT_EQ(geometry.width, 540);
    EXPECT_EQ(geometry.height, 960);
    EXPECT_FALSE(geometry.fullscreen);
}

}  // namespace
}  // namespace slime::test
