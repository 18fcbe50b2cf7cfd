/*
 * These tests check the offline dialog twice: as nodes reported by a driver run, and as pixels
 * drawn by a real window. Each run gets a store of its own, prepared by the same short headless
 * session, so both start from the same saved state. The rects of the nodes then say where to
 * measure ink and colours in the window's screenshots, or where to click. The nodes must therefore
 * be read before the window is examined, and the two stores must be made alike.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ScreenNodes.h"
#include "ShotArea.h"
#include "VirtualDisplay.h"
#include "WindowRun.h"

namespace slime::test {
namespace {

// A game on `store` last saved two minutes before the clock the window tests use.
void savedTwoMinutesEarlier(const std::string& store) {
    // Quitting at 09:58 sets the length of the absence: with the later run's clock at 10:00 the
    // dialog reads 00:02:00. Changing this time changes the message expected below.
    ChildProcess driver({SLIME_BINARY, "--headless", "--skip-title", "--store", store, "--clock",
                         "2026-12-23T09:58:00", "--seed", "5"});
    driver.send("quit");
    // A failure here is recorded but doesn't stop the calling test, which goes on with whatever
    // the store holds.
    EXPECT_EQ(driver.wait(30), 0) << driver.errorOutput();
}

TEST(OfflineDialogScreenTest, TheDialogOfTheTimeAwayIsDrawnOverTheBattleWithItsTexts) {
    WindowRun nodesRun;
    savedTwoMinutesEarlier(nodesRun.store());
    const auto nodes = ScreenNodes::after({"advance 0.5"}, true, nodesRun.store());
    const ScreenNode* message = ScreenNodes::find(nodes, "Canvas/OfflinePanel/offlinetext");
    const ScreenNode* doubling = ScreenNodes::find(nodes, "Canvas/OfflinePanel/DoubleGain/Text");
    const ScreenNode* close = ScreenNodes::find(nodes, "Canvas/OfflinePanel/Close/Text");
    const ScreenNode* box = ScreenNodes::find(nodes, "Canvas/OfflinePanel/box");
    ASSERT_TRUE(message && doubling && close && box) << "the offline dialog is not shown";
    // Only the beginning is compared; the damage figure after it is left open, so a change of
    // balance doesn't break this test.
    EXPECT_TRUE(message->text.starts_with("离线时长:00:02:00\n\n造成伤害:")) << message->text;

    WindowRun run;
    // The window gets a fresh store instead of the one the node run has already opened.
    savedTwoMinutesEarlier(run.store());
    const auto window =
        run.start({"--screenshot", run.file("offline.png").string(), "--after", "0.5"});
    ASSERT_EQ(window->wait(60), 0) << window->errorOutput();
    const auto shot = run.picture("offline.png");
    ASSERT_TRUE(shot.has_value());
    for (const ScreenNode* label : {message, doubling, close}) {
        EXPECT_GT(shot->ink(inShot(label->rect)), 50) << label->path << " shows no glyphs";
    }
    // The battle behind the dialog is dimmed: outside the box the screen is darker than the
    // box's paper.
    const SDL_Rect inside = inShot(box->rect);
    const Pixel paper = shot->commonest(inside);
    // This strip is as wide as the picture and reaches from the top edge down to the box's upper
    // edge, so no pixel of the box is counted.
    const Pixel behind = shot->commonest({0, 0, shot->width(), inside.y});
    // The three channels are summed, so 150 means about 50 levels darker in each.
    EXPECT_LT(behind.r + behind.g + behind.b, paper.r + paper.g + paper.b - 150);
}

TEST(OfflineDialogScreenTest, TheDoublingButtonShowsTheVideoAndASkipLeavesTheDialog) {
    WindowRun nodesRun;
    savedTwoMinutesEarlier(nodesRun.store());
    const auto nodes = ScreenNodes::after({"advance 0.5"}, true, nodesRun.store());
    const ScreenNode* doubling = ScreenNodes::find(nodes, "Canvas/OfflinePanel/DoubleGain");
    const ScreenNode* box = ScreenNodes::find(nodes, "Canvas/OfflinePanel/box");
    ASSERT_TRUE(doubling && box) << "the offline dialog is not shown";

    VirtualDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start (package xvfb)";
    WindowRun run;
    savedTwoMinutesEarlier(run.store());
    // The click uses the node's canvas coordinates unchanged. The same holds for the fixed click
    // in the script: on a canvas 1080 wide and 1920 high the middle is 540, 960, and 960 + 250 =
    // 1210.
    const Vec2 at = doubling->rect.centre();
    // The video has loaded by 2 s (the simulated network takes 1.5 s); "跳过" stands at the
    // centre of the video screen, 250 units below the middle.
    const std::string script =
        run.script("2 click " + std::to_string(at.x) + " " + std::to_string(at.y) + "\n2.5 shot " +
                   run.file("video.png").string() +
                   "\n2.6 click 540 1210\n"
                   "2.9 shot " +
                   run.file("skipped.png").string() + "\n3 close\n");
    const auto window = run.start({"--script", script}, display.name());
    ASSERT_EQ(window->wait(60), 0) << window->errorOutput();
    const auto video = run.picture("video.png");
    const auto skipped = run.picture("skipped.png");
    ASSERT_TRUE(video && skipped);
    const SDL_Rect whole{0, 0, video->width(), video->height()};
    const Pixel shade = video->commonest(whole);
    // A sum under 100 of the possible 765 is nearly black, which the light dialog can't give.
    EXPECT_LT(shade.r + shade.g + shade.b, 100) << "no video covers the screen";
    // The box's rect from the node run still applies, as the skip is expected to leave the dialog
    // in its place.
    const Pixel paper = skipped->commonest(inShot(box->rect));
    EXPECT_GT(paper.r + paper.g + paper.b, 600) << "the dialog is gone after a skip";
}

}  // namespace
}  // namespace slime::test
