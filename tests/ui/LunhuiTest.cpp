/*
 * Checks reincarnation: the reward worked out from the level history, the dialog that shows and
 * pays it, and the reset behind it. Some tests go through the dialog, with showLunhui() and then
 * confirm() or cancel(); others call DataManager::Lunhui() directly to look at the reset alone.
 * The game's state is static and a reset wipes much of it, so a test that loops calls start() and
 * sets its values again on each pass.
 */
#include <gtest/gtest.h>

#include <string>

#include "../progression/GameOnStore.h"
#include "battle/BossObject.h"
#include "platform/ui/Label.h"
#include "progression/SelectRoomPanel.h"
#include "state/DNADataM.h"
#include "state/MemoryBonus.h"
#include "state/StaticStr.h"
#include "ui/LunhuiPanel.h"
#include "ui/OtherPanel.h"
#include "ui/PanelControl.h"

namespace slime {
namespace {

// Written as an escape because in the source it would look just like an ordinary space.
constexpr const char* noBreakSpace = "\u00A0";

// A game with a level history of {slime01: 10, slime02: 20}, worth 35 fragments, and the
// things a reincarnation resets: currencies, research, a room.
class Reincarnation : public GameOnStore {
protected:
    Reincarnation() {
        // Must come first: the record of slime01 and the panels used below belong to the started
        // game.
        start();
        DataManager::hislvdic.set("slime01", 10);
        DataManager::hislvdic.set("slime02", 20);
        DataManager::Exp = 12345;
        DataManager::coin = 600;
        DataManager::dna = 777;
        DataManager::intdic.set("经验获取", 4);
        recordOf("slime01").dnadata->intparams = {1, 2, 3, 4};
        DataManager::ExtraSkillGetTimes = 5;
        PanelControl::ins->selectpanel(MainPanel::Other);
    }

    static LunhuiPanel& dialog() { return *OtherPanel::ins->lunhuiP; }
    // Looks at the parent of the panel's object, which is shown and hidden with the dialog.
    // activeInHierarchy() also needs every ancestor to be active.
    static bool dialogShown() { return dialog().gameObject().parent()->activeInHierarchy(); }
};

// The levels are added up before the power is taken: 10 + 20 = 30, and 30 to the power 1.05 is
// about 35.56, cut to 35. The factor of ten applies to the cut figure, giving 350 and not 355.
TEST_F(Reincarnation, TheRewardIsTheLevelHistoryToThePower105TimesTenForACompleteOne) {
    struct Case {
        bool whole;
        std::int32_t tickets;
        std::int64_t paid;
    };
    // A ticket doubles the pay, and one is used per reincarnation however many are held: with two,
    // 35 becomes 70, not 140, and one ticket is left.
    for (const Case& c :
         {Case{false, 0, 35}, Case{true, 0, 350}, Case{true, 1, 700}, Case{false, 2, 70}}) {
        SCOPED_TRACE(std::to_string(c.whole) + " " + std::to_string(c.tickets));
        start();
        DataManager::hislvdic.set("slime01", 10);
        DataManager::hislvdic.set("slime02", 20);
        // Starts above zero to show that the reward is added to what the player has.
        DataManager::jiyi = 1000;
        DataManager::AdTime = c.tickets;
        OtherPanel::ins->showLunhui();
        EXPECT_EQ(dialog().CanGet, 35);
        dialog().confirm(c.whole);
        EXPECT_EQ(DataManager::jiyi, 1000 + c.paid);
        // With no tickets the count stays at 0 and does not go negative.
        EXPECT_EQ(DataManager::AdTime, c.tickets > 0 ? c.tickets - 1 : 0);
    }
}

TEST_F(Reincarnation, TheMemoryBonusRaisesTheReward) {
    MemoryBonus::equipAdd.set(StaticStr::remadd, 0.5);
    // Half of 35 is 17.5, of which 17 counts, so the reward is 52.
    EXPECT_EQ(LunhuiPanel::reward(), 35 + 17);
    DataManager::hislvdic.clear();
    // The bonus is a share of the reward, so with no history there is nothing to raise.
    EXPECT_EQ(LunhuiPanel::reward(), 0);
}

TEST_F(Reincarnation, TheDialogPaysWhatItShowedWhenItOpened) {
    OtherPanel::ins->showLunhui();
    EXPECT_TRUE(dialogShown());
    // Would raise a freshly computed reward far above 35. The dialog pays the amount it fixed in
    // CanGet on opening.
    DataManager::hislvdic.set("slime03", 500);
    DataManager::jiyi = 0;
    dialog().confirm(false);
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(DataManager::jiyi, 35);
}

TEST_F(Reincarnation, CancelChangesNothing) {
    OtherPanel::ins->showLunhui();
    dialog().cancel();
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(DataManager::dna, 777);
    EXPECT_EQ(DataManager::hislvdic.size(), 2U);
}

TEST_F(Reincarnation, TheDialogTextHasNoOrdinarySpace) {
    OtherPanel::ins->showLunhui();
    const std::string& shown = dialog().Des->text();
    // Covers the markup too: even the tags in this text may not contain an ordinary space.
    EXPECT_EQ(shown.find(' '), std::string::npos);
    const std::string nbsp2 = std::string(noBreakSpace) + noBreakSpace;
    EXPECT_TRUE(shown.starts_with("<size=33>" + nbsp2 + "从头开始，"));
    EXPECT_NE(shown.find("</size>\n" + nbsp2 + "完整轮回会获取10倍记忆碎片"), std::string::npos);
    EXPECT_NE(shown.find("<b><size=32>重置的数据：</size>\n\n<i>简单轮回：</i></b>"),
              std::string::npos);
    EXPECT_TRUE(shown.ends_with("\n\n当前简单轮回可获取记忆碎片35"));
    // The figure is formatted first: its group separators are not spaces either.
    EXPECT_TRUE(LunhuiPanel::text(1234567).ends_with("记忆碎片1,234,567"));
}

TEST_F(Reincarnation, EitherKindResetsTheRunTheResearchAndTheHistory) {
    for (const bool whole : {false, true}) {
        SCOPED_TRACE(whole);
        start();
        DataManager::dna = 777;
        DataManager::coin = 600;
        DataManager::intdic.set("金币掉落", 2);
        recordOf("slime01").dnadata->intparams = {1, 2, 3, 4};
        // Puts a second unit into battle and then a unit into a room, so that the checks on
        // BattleUnits and roomlist below have something to see undone.
        battle().testmake(*DataManager::udsdic.get("slime02"));
        SelectRoomPanel::ins->selectvoid(*SelectRoomPanel::ins->curroom);
        SelectRoomPanel::ins->confirmclick();
        SelectRoomPanel::ins->selectunitover(*cardOf("slime02"));
        // Leaves the battle panel, so that finding it current afterwards shows that the reset
        // switched to it.
        PanelControl::ins->selectpanel(MainPanel::Other);
        DataManager::Lunhui(0, whole);
        EXPECT_EQ(DataManager::dna, 0);
        EXPECT_EQ(DataManager::coin, 0);
        EXPECT_EQ(DataManager::Exp, 0);
        EXPECT_TRUE(DataManager::intdic.empty());
        EXPECT_EQ(recordOf("slime01").dnadata->intparams,
                  (std::array<std::int32_t, 4>{0, 0, 0, 0}));
        EXPECT_EQ(DNADataM::datas.size(), 1U);
        // The history does not end up empty: the new run begins with slime01 at level 1, the one
        // species that is still owned.
        EXPECT_EQ(DataManager::hislvdic.size(), 1U);
        EXPECT_EQ(DataManager::hislvdic.get("slime01"), 1);
        EXPECT_EQ(battle().BattleUnits.size(), 1U);
        EXPECT_TRUE(SelectRoomPanel::ins->roomlist.empty());
        EXPECT_EQ(PanelControl::ins->curpanel, PanelControl::ins->panels.at(MainPanel::Battle));
        // The reset is saved at once.
        EXPECT_EQ(store.getString("dna"), "0");
        EXPECT_EQ(store.getString("intdic"), "{}");
    }
}

TEST_F(Reincarnation, OnlyACompleteOneRaisesTheDifficultyThePriceCutAndTheOfflineCap) {
    // The same history and price cut precede both kinds, so the differences below come from the
    // `whole` flag alone.
    DataManager::hislvdic.set("slime02", 200);
    DataManager::LvUpDec.set("slime02", 0.1);
    DataManager::Lunhui(0, false);
    EXPECT_EQ(DataManager::LunhuiTimes, 0);
    EXPECT_EQ(DataManager::ExtraSkillGetTimes, 5);
    EXPECT_EQ(DataManager::maxlixian, 0);
    EXPECT_DOUBLE_EQ(DataManager::LvUpDec.get("slime02"), 0.1);
    // The base life of the first boss, which a simple reincarnation leaves as it was.
    EXPECT_EQ(battle().boss->bdr.life, 300);

    // Set again because the first reset left only slime01 in the history.
    DataManager::hislvdic.set("slime02", 200);
    DataManager::Lunhui(0, true);
    EXPECT_EQ(DataManager::LunhuiTimes, 1);
    EXPECT_EQ(DataManager::ExtraSkillGetTimes, 0);
    EXPECT_EQ(DataManager::maxlixian, 1);
    // Each level in the history adds a thousandth, so 200 levels add 0.2, on top of the 0.1
    // already there.
    EXPECT_DOUBLE_EQ(DataManager::LvUpDec.get("slime02"), 0.1 + 0.2);
    // slime01 went through the history at level 1 on both resets.
    EXPECT_DOUBLE_EQ(DataManager::LvUpDec.get("slime01"), 0.001);
    // The first boss is made after the count went up: twice its base life.
    EXPECT_EQ(battle().boss->bdr.bossid, 0);
    EXPECT_EQ(battle().boss->bdr.life, 600);
    // The label still shows the old count, as it is refreshed when the panel is selected and not
    // by the reset.
    EXPECT_EQ(OtherPanel::ins->LunhuiTimes->text(), "完整轮回：0");
    PanelControl::ins->selectpanel(MainPanel::Other);
    EXPECT_EQ(OtherPanel::ins->LunhuiTimes->text(), "完整轮回：1");
}

TEST_F(Reincarnation, TheOtherPanelsButtonOpensTheDialog) {
    EXPECT_FALSE(dialogShown());
    // Clicks the real button, found by its object name, so this also checks that the scene
    // connects it to the dialog.
    OtherPanel::ins->gameObject().find("LunhuiBtn")->getComponent<Button>()->click();
    EXPECT_TRUE(dialogShown());
    // Opening the dialog must not raise a tip message.
    EXPECT_TRUE(tips().empty());
}

}  // namespace
}  // namespace slime
