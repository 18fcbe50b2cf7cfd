/*
 * Checks popup screens in the real window against the headless driver. Each test first asks the
 * driver for the nodes of the wanted state, then uses their rects to aim the clicks of a timed
 * script. The window plays that script on a virtual display and saves screenshots, which must exit
 * cleanly before they are read. The same rects, mapped into the screenshot, then say where glyphs,
 * bars and shading are looked for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ScreenNodes.h"
#include "ShotArea.h"
#include "VirtualDisplay.h"
#include "WindowRun.h"
#include "platform/store/SqlitePrefsStore.h"
#include "support/StoredMemories.h"

namespace slime::test {
namespace {

// Aims at the middle of a canvas rect and yields one script line, the time first, such as
// "0.500000 click 540.000000 1715.000000".
std::string clickAt(double time, const Rect& rect) {
    const Vec2 at = rect.centre();
    return std::to_string(time) + " click " + std::to_string(at.x) + " " + std::to_string(at.y) +
           "\n";
}

// The result refers into `nodes`, so that list must be a named variable that outlives it. A
// missing path fails the test but still returns an empty node, which is static so that the
// reference stays valid.
const ScreenNode& node(const std::vector<ScreenNode>& nodes, const std::string& path) {
    static const ScreenNode none;
    const ScreenNode* found = ScreenNodes::find(nodes, path);
    EXPECT_NE(found, nullptr) << path;
    return found != nullptr ? *found : none;
}

bool bright(Pixel p) { return p.r + p.g + p.b > 600; }

// The divisor is the whole area, while the count is cut to the picture: any part lying outside
// counts as not passing. The area must not be empty.
double share(const PngImage& shot, SDL_Rect area, bool (*test)(Pixel)) {
    return static_cast<double>(shot.count(area, test)) / (area.w * area.h);
}

// Two memories of the first boss, the second equipped; its entry is half way to level 2.
void storeMemories(const std::string& path) {
    auto store = SqlitePrefsStore::open(path, nullptr);
    ASSERT_TRUE(store);
    storeTwoMemories(*store);
    // The store has to be flushed here, because another process opens the same path afterwards.
    ASSERT_TRUE(store->flush());
}

const std::string storePanel = "Canvas/Panels/StorePanel";

TEST(PopupScreensTest, TheMemoriesPanelShowsTheGridTheSelectionAndBothDisplays) {
    WindowRun run;
    storeMemories(run.store());
    // Where things stand, asked of the driver on a copy of that store.
    WindowRun layout;
    storeMemories(layout.store());
    const auto nodes = ScreenNodes::after(
        {"tap Canvas/BottomBar/btn3", "tap " + storePanel + "/RemView/RemGrid/Rem5", "advance 0.1"},
        true, layout.store());
    const ScreenNode& tab = node(nodes, "Canvas/BottomBar/btn3");
    const ScreenNode& first = node(nodes, storePanel + "/RemView/RemGrid/Rem5");
    const ScreenNode& upperTitle = node(nodes, storePanel + "/UpShow/Title");
    const ScreenNode& underRow =
        node(nodes, storePanel + "/UnderShow/CitiaoView/content/CitiaoRow/Des");
    const ScreenNode& underBar =
        node(nodes, storePanel + "/UnderShow/CitiaoView/content/CitiaoRow/Bar");
    // The wording is checked on the driver's answer. The screenshot is only asked whether
    // something is drawn at the same places.
    EXPECT_EQ(upperTitle.text, "草丛哥布林的记忆");
    EXPECT_EQ(underRow.text, "近战伤害提升 +2.4%");

    VirtualDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start (package xvfb)";
    // The shot at 1.5 comes half a second after the last click and before the run's end at 1.6.
    const std::string script = run.script(clickAt(0.5, tab.rect) + clickAt(1.0, first.rect) +
                                          "1.5 shot " + run.file("memories.png").string() + "\n");
    const auto window = run.start(
        {"--screenshot", run.file("end.png").string(), "--after", "1.6", "--script", script},
        display.name());
    ASSERT_EQ(window->wait(60), 0) << window->errorOutput();
    const auto shot = run.picture("memories.png");
    ASSERT_TRUE(shot.has_value());
    EXPECT_GT(shot->ink(inShot(upperTitle.rect)), 20) << "the selected memory's name";
    EXPECT_GT(shot->ink(inShot(underRow.rect)), 20) << "the equipped memory's entry";
    EXPECT_EQ(shot->count(inShot(first.rect), magenta), 0) << "the boss picture is missing";
    // The bar of 32.5 of 65 is filled over its left half only.
    SDL_Rect bar = inShot(underBar.rect);
    const auto filled = [](Pixel p) { return p.g > 180 && p.r < 160 && p.b < 130; };
    // Both halves stop two pixels short of the middle, so the fill's edge falls in neither: a bar
    // 100 wide is sampled at 0 to 47 and 52 to 99.
    SDL_Rect left{bar.x, bar.y, bar.w / 2 - 2, bar.h};
    SDL_Rect right{bar.x + bar.w / 2 + 2, bar.y, bar.w / 2 - 2, bar.h};
    EXPECT_GT(shot->count(left, filled), left.w * left.h / 2);
    EXPECT_EQ(shot->count(right, filled), 0);
    // The selection frame rings the selected memory.
    const SDL_Rect item = inShot(first.rect);
    // Only the top side is sampled: three rows above the item and its own first row, widened by
    // three pixels at each end.
    const SDL_Rect ring{item.x - 3, item.y - 3, item.w + 6, 4};
    EXPECT_GT(shot->count(ring, [](Pixel p) { return p.r > 200 && p.g > 150 && p.b < 120; }), 0);
}

TEST(PopupScreensTest, TheExtraSkillDialogShowsThreeOffersOverTheDimmedScreen) {
    const std::string card = "Canvas/Panels/BattlePanel/view/UnitsPanel/UnitScroll";
    const std::string dialog = "Canvas/ExSkillDialog/box";
    // Two driver runs are needed because the dialog changes: this one stops before paying, where
    // the pay button can be found, and the next one goes on to the drawn offers.
    const auto opened =
        ScreenNodes::after({"tap " + card, "advance 0.2", "tap text:获取额外技能", "advance 0.1"});
    const ScreenNode& extra =
        node(opened,
             "Canvas/Panels/BattlePanel/view/UnitsPanel/DetailRow/Frame/DetailScroll/"
             "DetailPanel/jinhuaButton");
    const ScreenNode& pay = node(opened, dialog + "/ListShow/confirm");
    const auto drawn = ScreenNodes::after({"tap " + card, "advance 0.2", "tap text:获取额外技能",
                                           "tap text:抽取技能", "advance 0.1"});
    const ScreenNode& cardNode = node(drawn, card);

    VirtualDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start (package xvfb)";
    WindowRun run;
    // The first shot, at 0.9, falls between opening the card and opening the dialog, so it holds
    // the undimmed screen to compare with. The second, at 1.6, follows the payment click.
    const std::string script =
        run.script(clickAt(0.5, cardNode.rect) + "0.9 shot " + run.file("before.png").string() +
                   "\n" + clickAt(1.0, extra.rect) + clickAt(1.3, pay.rect) + "1.6 shot " +
                   run.file("dialog.png").string() + "\n");
    const auto window = run.start(
        {"--screenshot", run.file("end.png").string(), "--after", "1.7", "--script", script},
        display.name());
    ASSERT_EQ(window->wait(60), 0) << window->errorOutput();
    const auto before = run.picture("before.png");
    const auto shot = run.picture("dialog.png");
    ASSERT_TRUE(before && shot);
    // The offers' texts and places come from the driver's run after paying. The window must show
    // more than 20 ink pixels at each.
    for (int i = 0; i < 3; ++i) {
        const ScreenNode& offer =
            node(drawn, dialog + "/skillShow/skill" + std::to_string(i) + "/Text");
        EXPECT_FALSE(offer.text.empty());
        EXPECT_GT(shot->ink(inShot(offer.rect)), 20) << offer.path << " shows no glyphs";
    }
    const ScreenNode& price = node(drawn, dialog + "/skillShow/Cost");
    EXPECT_EQ(price.text, "200");
    EXPECT_GT(shot->ink(inShot(price.rect)), 5);
    // Beside the dialog's box the battle screen shows darker than before.
    const SDL_Rect beside = inShot({0, 1715, 1080, 40});
    // The bright share must fall to about half: from 0.30 it has to be below 0.16. The extra 0.01
    // keeps the strict comparison passable when both shares are 0.
    EXPECT_LT(share(*shot, beside, bright), share(*before, beside, bright) / 2 + 0.01);
}

TEST(PopupScreensTest, AFirstGameOpensOnTheTutorialWithItsHoleOverTheFirstCard) {
    // No commands and no title skipping give the nodes of the title screen, the only source here
    // for the start button's place.
    const auto title = ScreenNodes::after({}, false);
    const ScreenNode& start = node(title, "Canvas/StartButton");
    const auto battle = ScreenNodes::after({"tap Canvas/StartButton", "advance 0.5"}, false);
    const ScreenNode& card = node(battle, "Canvas/Panels/BattlePanel/view/UnitsPanel/UnitScroll");
    const ScreenNode& genes = node(battle, "Canvas/BottomBar/btn1");
    // Without the overlay in the driver's answer the brightness limits below would say nothing
    // about the hole, so the test stops here.
    ASSERT_NE(ScreenNodes::find(battle, "Canvas/HoleMask"), nullptr) << "no tutorial overlay";

    VirtualDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start (package xvfb)";
    WindowRun run;
    const std::string script =
        run.script(clickAt(0.5, start.rect) + "1.2 shot " + run.file("hole.png").string() + "\n");
    const auto window = run.startOnTitle(
        {"--screenshot", run.file("end.png").string(), "--after", "1.3", "--script", script},
        display.name());
    ASSERT_EQ(window->wait(60), 0) << window->errorOutput();
    const auto shot = run.picture("hole.png");
    ASSERT_TRUE(shot.has_value());
    // The white card shows through the hole; the bottom bar's light buttons lie in the dark.
    EXPECT_GT(share(*shot, inShot(card.rect), bright), 0.3);
    // The two limits work together: a screen dark all over fails the card's check, and one not
    // darkened at all should fail this one.
    EXPECT_LT(share(*shot, inShot(genes.rect), bright), 0.05);
}

}  // namespace
}  // namespace slime::test
