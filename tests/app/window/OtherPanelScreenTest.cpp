/*
 * Opens the reborn page from the other panel and checks it twice. The driver first plays the taps
 * and lists the nodes, which gives the texts and their places; the real window then plays the same
 * taps from a script and saves a picture. The picture is measured at the places the driver
 * reported, so the two runs must lay the page out alike.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "ScreenNodes.h"
#include "ShotArea.h"
#include "WindowRun.h"

namespace slime::test {
namespace {

constexpr const char* dialog = "Canvas/OtherMask/Box";
// Written as driver commands; with a time in front the same strings serve as lines of the window's
// script.
const std::vector<std::string> opening{"tap Canvas/BottomBar/btn4",
                                       "tap Canvas/Panels/OtherPanel/RebornBtn"};

TEST(OtherPanelScreenTest, TheRebornPageIsDrawnOverTheOtherPanelWithItsTexts) {
    const auto nodes = ScreenNodes::after(opening);
    const std::string box(dialog);
    const ScreenNode* title = ScreenNodes::find(nodes, box + "/Title");
    const ScreenNode* des = ScreenNodes::find(nodes, box + "/Body/content/Des");
    const ScreenNode* confirm = ScreenNodes::find(nodes, box + "/confirm/Text");
    const ScreenNode* cancel = ScreenNodes::find(nodes, box + "/cancel/Text");
    ASSERT_TRUE(title && des && confirm && cancel) << "the reborn page is not shown";
    EXPECT_EQ(title->text, "重生说明");
    EXPECT_NE(des->text.find("当前重生获得基因点5"), std::string::npos) << des->text;
    EXPECT_EQ(confirm->text, "确认重生");
    EXPECT_EQ(cancel->text, "取消重生");

    WindowRun run;
    // The picture is taken at 1.5, half a second after the second tap and before the run ends at
    // 1.6.
    const std::string script = run.script("0.5 " + opening[0] + "\n1 " + opening[1] +
                                          "\n1.5 shot " + run.file("reborn.png").string() + "\n");
    const auto window = run.start(
        {"--screenshot", run.file("end.png").string(), "--after", "1.6", "--script", script});
    ASSERT_EQ(window->wait(60), 0) << window->errorOutput();
    const auto shot = run.picture("reborn.png");
    ASSERT_TRUE(shot.has_value());
    for (const ScreenNode* label : {title, confirm, cancel}) {
        EXPECT_GT(shot->ink(inShot(label->rect)), 30) << label->path << " shows no glyphs";
    }
    // The body's lines fill a good part of its top half.
    const SDL_Rect body = inShot(des->rect);
    EXPECT_GT(shot->ink({body.x, body.y, body.w, body.h / 2}), 1000) << "the body shows no text";
    // The dialog's ground covers the box; the cover darkens what lies around it.
    const Pixel ground = shot->commonest(inShot(ScreenNodes::find(nodes, box)->rect));
    // The three channels add up to 765 at most, so over 600 means a light ground.
    EXPECT_GT(ground.r + ground.g + ground.b, 600) << "the box is not drawn";
    const Pixel around = shot->commonest({0, 0, 540, 20});
    // The limit is 280 * 9 / 10 = 252, compared with the commonest colour of the top 20 rows.
    EXPECT_LT(around.r + around.g + around.b, (70 + 90 + 120) * 9 / 10) << "no cover";
}

}  // namespace
}  // namespace slime::test
