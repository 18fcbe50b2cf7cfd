#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenNodes.h"
#include "ShotArea.h"
#include "WindowRun.h"
#include "platform/store/SqlitePrefsStore.h"
#include "platform/time/DateTime.h"

namespace slime::test {
namespace {

constexpr const char* box = "Canvas/BackupList/box";
const std::vector<std::string> opening{"tap Canvas/BottomBar/btn4",
                                       "tap Canvas/Panels/OtherPanel/BackupsBtn"};

// A played save flushed once with backups on: a recent and a daily generation of it.
void storeWithBackups(const std::string& path) {
    auto store = SqlitePrefsStore::open(path, nullptr);
    ASSERT_TRUE(store);
    store->keepBackups([] { return parseDateTime("2026-12-23 09:30:00")->seconds; });
    store->setString("Exp", "1234567");
    store->setString("bossdata", R"({"bossid":1,"life":100,"attack":2,"magic":1})");
    // Saved at the game's start: no time away, no offline dialog over the panel.
    store->setString("systemtime", "2026-12-23 10:00:00");
    ASSERT_TRUE(store->flush()) << store->lastError();
}

TEST(BackupListScreenTest, TheBackupRowsAreDrawnOverTheOtherPanelAndReadable) {
    WindowRun layout;
    storeWithBackups(layout.store());
    const auto nodes = ScreenNodes::after(opening, true, layout.store());
    const std::string list(box);
    const ScreenNode* title = ScreenNodes::find(nodes, list + "/Title");
    const ScreenNode* first = ScreenNodes::find(nodes, list + "/Rows/content/Row0/Text");
    const ScreenNode* second = ScreenNodes::find(nodes, list + "/Rows/content/Row1/Text");
    ASSERT_TRUE(title && first && second) << "the backup list is not shown";
    EXPECT_TRUE(first->overlay);
    EXPECT_EQ(ScreenNodes::find(nodes, list + "/Rows/content/Row2"), nullptr)
        << "two backups, two rows";
    // One flush wrote both, in either order.
    const std::string rest = "  第2个boss 森林野狼  经验 1,234,567";
    const std::string recent = "2026-12-23 09:30:00  自动备份" + rest;
    const std::string daily = "2026-12-23 09:30:00  每日备份" + rest;
    EXPECT_TRUE((first->text == recent && second->text == daily) ||
                (first->text == daily && second->text == recent))
        << first->text << " / " << second->text;
    // The Other panel's entries lie under the box.
    const ScreenNode* under = ScreenNodes::find(nodes, "Canvas/Panels/OtherPanel/LvHisBtn/Text");
    ASSERT_NE(under, nullptr);

    WindowRun run;
    storeWithBackups(run.store());
    const std::string script = run.script("0.5 " + opening[0] + "\n1 " + opening[1] +
                                          "\n1.5 shot " + run.file("backups.png").string() + "\n");
    const auto window = run.start(
        {"--screenshot", run.file("end.png").string(), "--after", "1.6", "--script", script});
    ASSERT_EQ(window->wait(60), 0) << window->errorOutput();
    const auto shot = run.picture("backups.png");
    ASSERT_TRUE(shot.has_value());
    EXPECT_GT(shot->ink(inShot(title->rect)), 30) << "the title shows no glyphs";
    for (const ScreenNode* row : {first, second}) {
        // A line of small glyphs across most of the row.
        const SDL_Rect area = inShot(row->rect);
        EXPECT_GT(shot->ink(area), 400) << row->path << " shows no text";
        const SDL_Rect bounds = shot->inkBounds(area);
        EXPECT_GT(bounds.w, area.w / 2) << row->path << " is cut or squeezed";
    }
    // Nothing of the panel below shows through the box: where its entry's caption is, the
    // box's plain ground is.
    const SDL_Rect hidden = inShot(under->rect);
    EXPECT_LT(shot->ink(hidden), 20) << "the panel's entry shows through the list";
    const Pixel ground = shot->commonest(inShot(ScreenNodes::find(nodes, list)->rect));
    EXPECT_GT(ground.r + ground.g + ground.b, 600) << "the box is not drawn";
    const Pixel around = shot->commonest({0, 0, 540, 20});
    EXPECT_LT(around.r + around.g + around.b, (70 + 90 + 120) * 9 / 10) << "no cover";
}

}  // namespace
}  // namespace slime::test
