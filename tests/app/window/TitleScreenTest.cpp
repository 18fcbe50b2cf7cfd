#include <gtest/gtest.h>

#include <cmath>

#include "ScreenNodes.h"
#include "ShotArea.h"
#include "WindowRun.h"

namespace slime::test {
namespace {

TEST(TitleScreenTest, AFirstGameOpensOnTheTitleWithItsTextsDrawn) {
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
    EXPECT_EQ(shot->count(picture, magenta), 0)
        << "the slime shows the missing-picture placeholder";
    EXPECT_GT(shot->ink(picture), picture.w * picture.h / 10) << "no slime drawn";
}

}  // namespace
}  // namespace slime::test
