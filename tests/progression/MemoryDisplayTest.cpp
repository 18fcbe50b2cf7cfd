/*
 * Checks what the memory panel draws: entry rows with bonus text and progress bar, quality
 * colours, grid item captions, and the reuse of rows when another memory is shown. Tests add a
 * memory, select it so that the upper display fills, and read the widgets back. Equipping fills
 * the lower display too, and experience given through the manager must show in both.
 */
#include "MemoryGame.h"
#include "platform/ui/ScrollView.h"
#include "progression/CitiaoShow.h"

namespace slime {
namespace {

using MemoryDisplay = MemoryGame;

// The row the upper display shows for the only entry of a memory of `kind`.
CitiaoShow& rowOf(RemManager& manager, RemIns& rins) {
    // Selecting is what fills the upper display. Rows are reused for the next memory shown, so the
    // result is meant to be read before another one is selected.
    manager.Select(rins);
    EXPECT_EQ(manager.UpShow->citiao.size(), 1u);
    return *manager.UpShow->citiao.front();
}

TEST_F(MemoryDisplay, TheBonusShowsAsAPercentWithAtMostTwoDecimals) {
    start();
    // Quality adds a tenth each: 0.02 * (1 + 3 * 0.1) = 0.026 shows as 2.6%. 12.3456 rounds up to
    // 12.35, and trailing zeros are dropped.
    const struct {
        double jiacheng;
        std::int32_t quality;
        const char* shown;
    } cases[] = {
        {0.1, 0, "近战伤害提升 +10%"},
        {0.1234, 0, "近战伤害提升 +12.34%"},
        {0.02, 3, "近战伤害提升 +2.6%"},
        {0.123456, 0, "近战伤害提升 +12.35%"},
    };
    for (const auto& c : cases) {
        RemIns& memory = addMemory({{"近战伤害提升", 1, c.jiacheng}}, c.quality);
        EXPECT_EQ(rowOf(manager(), memory).des->text(), c.shown);
    }
}

TEST_F(MemoryDisplay, TheBarShowsTheProgressTowardTheNextLevel) {
    start();
    RemIns& memory = addMemory({nearKind});
    manager().Equip(memory);
    CitiaoShow& row = rowOf(manager(), memory);
    EXPECT_EQ(row.sld->value(), 0);
    manager().AddExp(32.5);
    EXPECT_FLOAT_EQ(row.sld->value(), 0.5F) << "32.5 of the 65 of level 1";
    // The memory is both selected and equipped, so the two displays each have a row for the same
    // entry.
    EXPECT_EQ(manager().UnderShow->citiao.front()->sld->value(), row.sld->value());
    // Together 110 experience: 65 pay for level 1 and 45 remain. Level 2 doubles the bonus from 2%
    // to 4%.
    manager().AddExp(32.5 + 45);
    EXPECT_EQ(row.des->text(), "近战伤害提升 +4%");
    EXPECT_FLOAT_EQ(row.sld->value(), 0.5F) << "45 of the 90 of level 2";
}

TEST_F(MemoryDisplay, EachQualityHasItsColourAndQualitiesPastTheListTheLast) {
    start();
    // Five colours serve qualities 0 to 4, and each colour's channels equal its place counted from
    // 1. Qualities 5 and 7 are clamped to 4 and take the fifth.
    manager().ctcolors = {
        {1, 1, 1, 255}, {2, 2, 2, 255}, {3, 3, 3, 255}, {4, 4, 4, 255}, {5, 5, 5, 255}};
    for (std::int32_t quality : {0, 4, 5, 7}) {
        RemIns& memory = addMemory({nearKind}, quality);
        const Color shown = rowOf(manager(), memory).des->color();
        const std::uint8_t expected = static_cast<std::uint8_t>(std::min(quality, 4) + 1);
        EXPECT_EQ(shown, (Color{expected, expected, expected, 255})) << quality;
    }
}

TEST_F(MemoryDisplay, AGridItemShowsItsNameLevelAndBestQualityAndFollowsItsExperience) {
    start();
    manager().ctcolors = {{1, 1, 1, 255}, {2, 2, 2, 255}, {3, 3, 3, 255}};
    RemIns& memory = addMemory({nearKind, {"生存能力提升", 1, 0.02}}, 2);
    const std::string name = boss(0).Name + "的记忆";
    // The level shown is the sum over the entries: two at level 1 give 2.
    EXPECT_EQ(memory.info->text(), name + "\n等级 2");
    EXPECT_EQ(memory.info->color(), (Color{3, 3, 3, 255}));
    manager().Equip(memory);
    // Each entry receives the full 130: 65 pay for level 1, and the other 65 fall short of the 90
    // for level 2. Both end at level 2, which sums to 4.
    manager().AddExp(2 * 65);  // level 1 of each entry takes 65
    EXPECT_EQ(memory.info->text(), name + "\n等级 4");
}

TEST_F(MemoryDisplay, ShowingAnotherMemoryHandsTheRowsBackForReuse) {
    start();
    RemIns& three = addMemory({nearKind, farKind, expKind});
    RemIns& one = addMemory({farKind});
    manager().Select(three);
    const CitiaoShow* first = manager().UpShow->citiao.front();
    manager().Select(one);
    ASSERT_EQ(manager().UpShow->citiao.size(), 1u);
    EXPECT_EQ(manager().UpShow->citiao.front(), first) << "the oldest idle row comes back first";
    // Rows handed back leave the parent, so it holds just the one in use.
    EXPECT_EQ(manager().UpShow->ctparent->children().size(), 1u);
    EXPECT_EQ(manager().UpShow->title->text(), one.data->name);
}

TEST_F(MemoryDisplay, AMemoryShowsFromItsFirstEntryWhereverTheLastOneWasScrolledTo) {
    start();
    RemIns& memory = addMemory({nearKind, farKind, expKind});
    manager().Select(memory);
    ScrollView& list = *manager().UpShow->rowsView;
    // Position 0 is the end of the list and 1 its start. Selecting the same memory again must also
    // return to the start.
    list.setVerticalPosition(0);
    manager().Select(memory);
    EXPECT_EQ(list.verticalPosition(), 1);
}

TEST_F(MemoryDisplay, ClearingADisplayThatShowsNothingLeavesItEmpty) {
    start();
    manager().UpShow->Clear();
    manager().UpShow->Clear();
    EXPECT_FALSE(manager().UpShow->showing);
    EXPECT_FALSE(manager().UpShow->title->gameObject().active);
    EXPECT_TRUE(manager().UpShow->citiao.empty());
}

}  // namespace
}  // namespace slime
