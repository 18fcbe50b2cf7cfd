#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "ScreenNodes.h"
#include "ShotArea.h"
#include "WindowRun.h"
#include "platform/store/SqlitePrefsStore.h"

namespace slime::test {
namespace {

// A game saved at a never-dying boss far into reincarnations: its life has 48 digits, which
// at the life label's size would run far past the right edge of the screen.
void saveNeverDyingBoss(const WindowRun& run) {
    std::string error;
    auto store = SqlitePrefsStore::open(run.store(), &error);
    ASSERT_NE(store, nullptr) << error;
    store->setInt("firstgameAAA", 1);
    const std::string life(48, '9');
    store->setString("bossdata", "{\"bossid\":999,\"life\":" + life + ",\"attack\":1,\"magic\":1}");
    ASSERT_TRUE(store->flush());
}

TEST(FittedLabelTest, TheNeverDyingBossLifeShrinksIntoItsBox) {
    const auto nodes = ScreenNodes::after({"advance 1"});
    const auto hp = std::find_if(nodes.begin(), nodes.end(),
                                 [](const ScreenNode& n) { return n.path.ends_with("/Boss/Hp"); });
    ASSERT_NE(hp, nodes.end()) << "no boss life label (Boss/Hp)";

    WindowRun run;
    saveNeverDyingBoss(run);
    const auto window = run.start({"--screenshot", run.file("shot.png").string(), "--after", "1"});
    ASSERT_EQ(window->wait(60), 0) << window->errorOutput();
    const auto shot = run.picture("shot.png");
    ASSERT_TRUE(shot.has_value());

    // The life label's row, from its left edge to the right edge of the screen: every stroke
    // of the number lies inside the label's box, and the number spans most of the box.
    const SDL_Rect box = inShot(hp->rect);
    const SDL_Rect row{box.x, box.y, shot->width() - box.x, box.h};
    const SDL_Rect strokes = shot->inkBounds(row);
    ASSERT_GT(strokes.w, 0) << "the life shows no digits";
    EXPECT_LE(strokes.x + strokes.w, box.x + box.w) << "the life runs out of its box";
    EXPECT_GT(strokes.w, box.w / 2) << "the life is shrunk further than it needs";
    EXPECT_GE(strokes.y, box.y);
    EXPECT_LE(strokes.y + strokes.h, box.y + box.h);
}

}  // namespace
}  // namespace slime::test
