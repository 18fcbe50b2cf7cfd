/*
 * Compares the title screen as the headless program describes it with what the real window draws.
 * The headless nodes give the texts and rects, and the rects tell where to look in the window's
 * screenshots. The second test also plays a click on the start button, then checks both the
 * changed picture and the flag left in the store.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ScreenNodes.h"
#include "ShotArea.h"
#include "VirtualDisplay.h"
#include "WindowRun.h"
#include "platform/store/SqlitePrefsStore.h"

namespace slime::test {
namespace {

TEST(TitleScreenTest, AFirstGameOpensOnTheTitleWithItsTextsDrawn) {
    // `false` keeps the title on screen, which ScreenNodes::after skips by default.
    const auto nodes = ScreenNodes::after({"advance 0.5"}, false);
    const ScreenNode* start = ScreenNodes::find(nodes, "Canvas/StartButton/Text");
    const ScreenNode* name = ScreenNodes::find(nodes, "Canvas/GameName");
    const ScreenNode* slime = ScreenNodes::find(nodes, "Canvas/Slime");
    ASSERT_NE(start, nullptr);
    ASSERT_NE(name, nullptr);
    ASSERT_NE(slime, nullptr);
    EXPECT_EQ(start->text, "开始游戏");
    EXPECT_EQ(name->text, "史莱姆放置大战");

    WindowRun run;
    const auto window =
        run.startOnTitle({"--screenshot", run.file("title.png").string(), "--after", "0.5"});
    ASSERT_EQ(window->wait(60), 0) << window->errorOutput();
    const auto shot = run.picture("title.png");
    ASSERT_TRUE(shot.has_value());
    for (const ScreenNode* label : {start, name}) {
        EXPECT_GT(shot->ink(inShot(label->rect)), 50) << label->path << " shows no glyphs";
    }
    const SDL_Rect picture = inShot(slime->rect);
    // A missing picture is painted in magenta, so the slime's box must hold none of it.
    EXPECT_EQ(shot->count(picture, magenta), 0)
        << "the slime shows the missing-picture placeholder";
    EXPECT_GT(shot->ink(picture), picture.w * picture.h / 10) << "no slime drawn";
}

TEST(TitleScreenTest, ClickingStartInTheWindowEntersTheBattleAndStoresTheFlag) {
    const auto nodes = ScreenNodes::after({"advance 0.5"}, false);
    const ScreenNode* start = ScreenNodes::find(nodes, "Canvas/StartButton");
    ASSERT_NE(start, nullptr);
    // Declared before the run and the window so that the display is destroyed after both.
    VirtualDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start (package xvfb)";
    WindowRun run;
    // Passed to the script as it is, in the canvas units of the `ui` answer, not converted by
    // inShot.
    const Vec2 at = start->rect.centre();
    // The first shot comes before the click at 0.5, the second a full second after it, and the
    // close lets the wait below end.
    const std::string script = run.script(
        "0.4 shot " + run.file("title.png").string() + "\n0.5 click " + std::to_string(at.x) + " " +
        std::to_string(at.y) + "\n1.5 shot " + run.file("battle.png").string() + "\n1.6 close\n");
    const auto window = run.startOnTitle({"--script", script}, display.name());
    ASSERT_EQ(window->wait(60), 0) << window->errorOutput();
    const auto title = run.picture("title.png");
    const auto battle = run.picture("battle.png");
    ASSERT_TRUE(title && battle);
    const SDL_Rect button = inShot(start->rect);
    // The commonest colour in the button's box stands for its face, so the label's glyphs do not
    // matter.
    const Pixel face = title->commonest(button);
    EXPECT_NE(battle->commonest(button), face) << "the start button is still shown";
    // Opened only after the window's process has ended, so the flag is read as the game left it.
    const auto stored = SqlitePrefsStore::open(run.store(), nullptr);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->getString("firstgame"), "false");
}

}  // namespace
}  // namespace slime::test
