/*
 * Checks the drawn battle screen against the driver's own account of it. ScreenNodes::after
 * replays a few steps and gives the nodes with their paths, texts and rectangles; a separate
 * window run saves screenshots, and the tests look for ink, colours or changes inside those
 * rectangles. The two runs share no state, so their timings have to match for a rectangle to fit
 * the picture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

#include "ScreenNodes.h"
#include "ShotArea.h"
#include "VirtualDisplay.h"
#include "WindowRun.h"
#include "platform/json/Json.h"
#include "support/FileText.h"

namespace slime::test {
namespace {

int segments(const std::string& path) {
    return static_cast<int>(std::count(path.begin(), path.end(), '/'));
}

// The card list is the first scroll view shown; the first card is the first element under its
// content.
const ScreenNode* firstCard(const std::vector<ScreenNode>& nodes) {
    // Returns a pointer into the caller's nodes, which must outlive it, or null when there is no
    // scroll view or no card. A list at "A/List" has one slash and its card "A/List/content/Card"
    // three, hence the + 2; deeper nodes such as the card's own labels have more. The match is
    // looked up again by path so that the result points into nodes and not into the list from
    // inside().
    const auto list = std::find_if(nodes.begin(), nodes.end(),
                                   [](const ScreenNode& n) { return n.kind == "scroll"; });
    if (list == nodes.end()) {
        return nullptr;
    }
    for (const ScreenNode& node : ScreenNodes::inside(nodes, list->path)) {
        if (segments(node.path) == segments(list->path) + 2) {
            return &*std::find_if(nodes.begin(), nodes.end(),
                                  [&](const ScreenNode& n) { return n.path == node.path; });
        }
    }
    return nullptr;
}

std::vector<ScreenNode> chineseLabels(const std::vector<ScreenNode>& nodes) {
    std::vector<ScreenNode> out;
    for (const ScreenNode& node : nodes) {
        if (node.kind == "label" && ScreenNodes::chinese(node.text)) {
            out.push_back(node);
        }
    }
    return out;
}

std::string firstBossPicture() {
    // Gives an empty name when the data does not parse, lists no boss or the first has no sprite
    // entry; the caller's check that the picture loads then fails the test.
    const auto bosses = parseJson(contentOf(std::string(SLIME_DATA_DIR) + "/bosses.json"));
    if (!bosses || bosses->items().empty() || bosses->items()[0].find("sprite") == nullptr) {
        return {};
    }
    return *bosses->items()[0].find("sprite")->asString();
}

bool near(Pixel a, Pixel b) {
    // Sums the channel differences and ignores alpha: 13 off in each channel makes 39 and passes,
    // 14, 13 and 13 make 40 and fail.
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 40;
}

TEST(BattleScreenTest, TheBattleScreenIsDrawnWithItsTextsAndTheBossPicture) {
    // The 2 matches --after 2 below, so the rectangles describe the moment the picture is taken.
    const auto nodes = ScreenNodes::after({"advance 2"});
    WindowRun run;
    const auto window =
        run.start({"--screenshot", run.file("battle.png").string(), "--after", "2"});
    ASSERT_EQ(window->wait(60), 0) << window->errorOutput();
    const auto shot = run.picture("battle.png");
    ASSERT_TRUE(shot.has_value());
    EXPECT_GT(shot->distinctColours(), 100) << "the screen is nearly one flat colour";

    std::vector<ScreenNode> currency;
    for (const ScreenNode& node : nodes) {
        // The slash keeps out names that merely end in TopPanel; the second test admits a panel at
        // the root.
        if (node.path.ends_with("/TopPanel") || node.path == "TopPanel") {
            currency = chineseLabels(ScreenNodes::inside(nodes, node.path));
        }
    }
    ASSERT_FALSE(currency.empty()) << "no Chinese label in the currency bar (TopPanel)";
    for (const ScreenNode& label : currency) {
        EXPECT_GT(shot->ink(inShot(label.rect)), 20)
            << label.path << " '" << label.text << "' shows no glyphs";
    }

    const ScreenNode* card = firstCard(nodes);
    ASSERT_NE(card, nullptr) << "no card under the card list";
    const auto cardTexts = chineseLabels(ScreenNodes::inside(nodes, card->path));
    ASSERT_FALSE(cardTexts.empty()) << "no Chinese label on the first card " << card->path;
    for (const ScreenNode& label : cardTexts) {
        EXPECT_GT(shot->ink(inShot(label.rect)), 50) << label.path << " shows no glyphs";
    }

    const auto boss = std::find_if(nodes.begin(), nodes.end(), [](const ScreenNode& n) {
        return n.path.ends_with("/mysprite");
    });
    ASSERT_NE(boss, nodes.end()) << "no boss picture (mysprite)";
    const auto picture =
        PngImage::load(std::string(SLIME_DATA_DIR) + "/sprites/" + firstBossPicture());
    ASSERT_TRUE(picture.has_value()) << "the first boss names no picture that loads";
    // The picture's main colour covers a good part of where the boss is drawn.
    const Pixel body = picture->commonest({0, 0, picture->width(), picture->height()}, true);
    const SDL_Rect area = inShot(boss->rect);
    // Asks for more than a tenth of the area: for a 200 by 200 rectangle, over 4000 pixels near
    // the main colour.
    EXPECT_GT(shot->count(area, [&](Pixel p) { return near(p, body); }), area.w * area.h / 10);
    EXPECT_EQ(shot->count(area, magenta), 0) << "the boss shows the missing-picture placeholder";
}

TEST(BattleScreenTest, ClickingTheFirstCardShowsItsDetailPanelInTheNextScreenshot) {
    const auto before = ScreenNodes::after({"advance 1"});
    const ScreenNode* card = firstCard(before);
    ASSERT_NE(card, nullptr) << "no card under the card list";
    const auto tapped = ScreenNodes::after({"advance 1", "tap " + card->path, "advance 0.5"});
    std::set<std::string> shown;
    for (const ScreenNode& node : before) {
        shown.insert(node.path);
    }
    // What the tap brought on screen: the detail panel.
    std::vector<ScreenNode> appeared;
    for (const ScreenNode& node : tapped) {
        // Nodes without width or height cover no pixels, so they could prove nothing in the shots.
        if (!shown.contains(node.path) && node.rect.w > 0 && node.rect.h > 0) {
            appeared.push_back(node);
        }
    }
    ASSERT_FALSE(appeared.empty()) << "tapping " << card->path << " shows nothing new";

    // Declared before the window, so it is destroyed after it.
    VirtualDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start (package xvfb)";
    WindowRun run;
    const Vec2 at = card->rect.centre();
    // The first shot comes just before the click at 1, the second 0.5 after it, like the "advance
    // 0.5" that gave the rectangles. The run ends at 1.6, later than both.
    const std::string script = run.script("0.9 shot " + run.file("before.png").string() +
                                          "\n"
                                          "1 click " +
                                          std::to_string(at.x) + " " + std::to_string(at.y) +
                                          "\n"
                                          "1.5 shot " +
                                          run.file("after.png").string() + "\n");
    const auto window = run.start(
        {"--screenshot", run.file("end.png").string(), "--after", "1.6", "--script", script},
        display.name());
    ASSERT_EQ(window->wait(60), 0) << window->errorOutput();
    const auto beforeShot = run.picture("before.png");
    const auto afterShot = run.picture("after.png");
    ASSERT_TRUE(beforeShot && afterShot);

    int changed = 0;
    int area = 0;
    for (const ScreenNode& node : appeared) {
        const SDL_Rect r = inShot(node.rect);
        // Overlapping nodes count their shared pixels once each, here and in changed. A 300 by 200
        // panel with a 100 by 50 label gives 65000, so more than 13000 changes are needed.
        area += r.w * r.h;
        // Clamped to 540 by 960 so that at() is not asked for pixels beyond those bounds; area
        // still includes the clipped part.
        for (int y = std::max(0, r.y); y < std::min(960, r.y + r.h); ++y) {
            for (int x = std::max(0, r.x); x < std::min(540, r.x + r.w); ++x) {
                changed += beforeShot->at(x, y) == afterShot->at(x, y) ? 0 : 1;
            }
        }
    }
    EXPECT_GT(changed, area / 5) << "the detail panel did not appear where the driver says it is";
    for (const ScreenNode& label : chineseLabels(appeared)) {
        EXPECT_GT(afterShot->ink(inShot(label.rect)), 20) << label.path << " shows no glyphs";
    }
}

}  // namespace
}  // namespace slime::test
