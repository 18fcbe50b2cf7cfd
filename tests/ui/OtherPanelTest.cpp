/*
 * Covers the pages, counters and switch of the other panel on a running battle screen. Most tests
 * set the static game state directly, open a page through the panel's methods and compare the
 * shared dialog's title, text and buttons. The reborn test goes further and confirms, then follows
 * the payment into the game state. Building the game again on the same store stands for a restart,
 * which is how saved values are checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/BossObject.h"
#include "platform/engine/GameObject.h"
#include "platform/text/TextFormat.h"
#include "scenes/GameProcessState.h"
#include "state/DataManager.h"
#include "support/StartedGame.h"
#include "ui/OtherPanel.h"
#include "ui/OtherPanelTexts.h"
#include "ui/PanelControl.h"
#include "units/ScrollControl.h"
#include "units/UnitDataRuntime.h"
#include "units/UnitDataStatic.h"

namespace slime {
namespace {

// The game's battle screen on a store in memory, with the other panel shown.
class OtherPanelTest : public testing::Test {
protected:
    void SetUp() override {
        GameProcessState::reset();
        startGame();
    }

    // Called again within a test, this restarts the game from what the store holds. The old game
    // is destroyed first, since the assignment alone would build the new one while the old one
    // still existed.
    void startGame() {
        game.reset();
        game = std::make_unique<StartedGame>(store);
        PanelControl::ins->selectpanel(MainPanel::Other);
    }

    OtherPanel& other() const { return *OtherPanel::ins; }
    bool dialogShown() const { return other().Mask->active; }
    std::string des() const { return other().Des->text(); }
    const std::string& firstName() const {
        return BattleManager::ins->BattleUnits.front()->runtimedata->unitbase->Name;
    }
    // Floating numbers above the boss after one hit.
    std::size_t numbersAfterAHit() const {
        // Counts the difference, so numbers left over from earlier hits do not matter. The hit
        // goes through the boss's own damage method with a damage of 1.
        BossObject& boss = *BattleManager::ins->boss;
        const std::size_t before = boss.numberLayer->children().size();
        boss.OnHurtFinal(1, false);
        return boss.numberLayer->children().size() - before;
    }

    MemoryPrefsStore store;
    std::unique_ptr<StartedGame> game;
};

// Blank lines inside the text are kept as empty strings, while a newline at the very end adds no
// extra line: "a\n\nb\n" gives three entries.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

TEST_F(OtherPanelTest, EveryPageSetsItsTextsAndReplacesTheConfirmAction) {
    struct Case {
        // A pointer to the method that opens the page, so one loop can run the same checks on each
        // of them.
        void (OtherPanel::*open)();
        const char* title;
        const char* ok;  // null: a reading page, with the close button alone
        const char* close;
    };
    for (const Case& c : {Case{&OtherPanel::showReborn, "重生说明", "确认重生", "取消重生"},
                          Case{&OtherPanel::showDes, "玩法说明", nullptr, "明白"},
                          Case{&OtherPanel::showLixian, "离线说明", nullptr, "明白"},
                          Case{&OtherPanel::showRem, "记忆说明", nullptr, "明白"},
                          Case{&OtherPanel::showShuchu, "输出统计", nullptr, "关闭"},
                          Case{&OtherPanel::showLvHis, "历史最高等级", nullptr, "关闭"}}) {
        // Opened over the reborn page, which must not run from the next page's confirm.
        other().showReborn();
        (other().*c.open)();
        EXPECT_TRUE(dialogShown()) << c.title;
        EXPECT_EQ(other().Title->text(), c.title);
        EXPECT_EQ(other().canceltext->text(), c.close);
        EXPECT_EQ(static_cast<bool>(other().confirm->gameObject().active), c.ok != nullptr)
            << c.title;
        if (c.ok != nullptr) {
            EXPECT_EQ(other().confirmtext->text(), c.ok);
            // The reborn page was opened twice in a row here. Were actions added rather than
            // replaced, there would be two, and one click would run the reborn twice.
            EXPECT_EQ(other().confirm->actionCount(), 1u) << c.title;
        } else {
            // Hiding the button is not enough: its old action must be gone as well.
            EXPECT_EQ(other().confirm->actionCount(), 0u) << c.title << " keeps the reborn";
        }
        other().cancel->click();
        EXPECT_FALSE(dialogShown()) << c.title;
    }
}

TEST_F(OtherPanelTest, TheMemoryPageTellsThatFusionIsNotOpenYet) {
    other().showRem();
    // Only the presence of the notice is checked, so the rest of the page may be reworded freely.
    EXPECT_NE(other().Des->text().find("融合功能尚未开放"), std::string::npos);
    EXPECT_EQ(other().Des->text().find("2333"), std::string::npos);
}

TEST_F(OtherPanelTest, TheRebornPagePaysThePointsItShowed) {
    struct Case {
        std::int32_t tickets;
        std::int64_t factor;
        const char* ticketsShown;
    };
    // With no ticket the points are paid once and the count stays at 0. With two tickets one is
    // used, the points are doubled and one remains.
    for (const Case& c : {Case{0, 1, "广告券：0"}, Case{2, 2, "广告券：1"}}) {
        DataManager::AdTime = c.tickets;
        // The tickets were set behind the panel's back, so it is opened anew to take them in.
        other().onOpen();
        other().showReborn();
        const std::int64_t shown = BattleManager::GetAllDnaPotion();
        // The game's own page, then what a reborn keeps.
        EXPECT_EQ(des(),
                  formatText(OtherPanelTexts::rebornDes, {shown}) + OtherPanelTexts::rebornKept);
        // Levels gained while the page is open change what a reborn would give, not what
        // this page pays.
        BattleManager::ins->BattleUnits.front()->runtimedata->lv1 += 200;
        // Makes sure the extra levels really changed the sum. If they did not, the payment check
        // below could not tell the points shown from points worked out again at the confirm.
        ASSERT_NE(BattleManager::GetAllDnaPotion(), shown);
        const std::int64_t before = DataManager::dna;

        other().confirm->click();

        // The difference is used because dna carries over: the second round starts with what the
        // first one paid.
        EXPECT_EQ(DataManager::dna - before, c.factor * shown);
        EXPECT_FALSE(dialogShown());
        EXPECT_EQ(PanelControl::ins->curpanel, PanelControl::ins->panels.at(MainPanel::Battle));
        EXPECT_EQ(other().AdTimes->text(), c.ticketsShown);
        EXPECT_EQ(BattleManager::ins->BattleUnits.size(), 1u);
        // The reborn switched to the battle panel, so the next round has to bring this one back.
        PanelControl::ins->selectpanel(MainPanel::Other);
    }
}

TEST_F(OtherPanelTest, TheRebornPageGroupsItsPointsInThousands) {
    // The first species (level hardness 1) at level 3000: 1 × 9000 × 2 + 15000.
    BattleManager::ins->BattleUnits.front()->runtimedata->lv1 = 3000;
    other().showReborn();
    // Only the start is compared, because the text on what a reborn keeps follows it.
    EXPECT_TRUE(des().starts_with(formatText(OtherPanelTexts::rebornDes, {33'000}))) << des();
    EXPECT_NE(des().find("\n\n当前重生获得基因点33,000\n"), std::string::npos) << des();
}

TEST_F(OtherPanelTest, TheHelpPageHasItsTwentyLinesWithTheirOwnColons) {
    other().showDes();
    const auto lines = linesOf(des());
    // The count stops the test before the indexes below could run past the end. They start at 0,
    // so lines[19] is the last line.
    ASSERT_EQ(lines.size(), 20u) << des();
    EXPECT_EQ(lines[0], "Boss:");
    EXPECT_EQ(lines[4], "魔法能力; 只影响部分技能伤害");
    EXPECT_EQ(lines[8], "史莱姆:");
    EXPECT_EQ(lines[11], "生存能力;减少被攻击时的种群损失");
    EXPECT_EQ(lines[14], "孵化室;每秒孵化一定数量史莱姆,扩建和升级需要消耗金币");
    // These blank lines part the sections of the page. They count towards the twenty.
    for (std::size_t empty : {7u, 13u, 18u}) EXPECT_EQ(lines[empty], "") << empty;
    EXPECT_NE(lines[19].find("建议"), std::string::npos) << lines[19];
}

TEST_F(OtherPanelTest, TheOfflinePageShowsEightHoursMoreThanTheExtraOfflineHours) {
    // The stored value holds only the extra hours: 0 shows 8 and 2 shows 10.
    for (const auto& [extra, shown] :
         {std::pair{0, "当前最大离线时长8小时"}, std::pair{2, "当前最大离线时长10小时"}}) {
        DataManager::maxlixian = extra;
        other().showLixian();
        EXPECT_NE(des().find(shown), std::string::npos) << des();
    }
}

TEST_F(OtherPanelTest, TheStatisticsPagesListTheirEntriesInTheOrderTheyCame) {
    const std::string outputHeader =
        "<size=33><b>仅统计本次在线输出，重生、轮回、下线都会重置统计</b></size>\n";
    // The battle may have recorded output already, so the list is emptied first. An empty list
    // leaves the header alone on the page.
    DataManager::Shuchu.clear();
    other().showShuchu();
    EXPECT_EQ(des(), outputHeader);

    DataManager::Shuchu.set("乙", BigInteger(1234567));
    DataManager::Shuchu.set("甲", BigInteger(5));
    other().showShuchu();
    // The header ends in a newline and each entry begins with one, which gives a blank line after
    // the header and none at the end. Numbers are grouped in thousands.
    EXPECT_EQ(des(), outputHeader + "\n乙：1,234,567\n甲：5");

    DataManager::hislvdic.clear();
    // No species has this id, so the page falls back to the id itself; the id set next is known
    // and shows as the species' name.
    DataManager::hislvdic.set("gone", 3);
    DataManager::hislvdic.set(BattleManager::ins->team.udrs.front()->UnitBaseID, 1500);
    other().showLvHis();
    EXPECT_EQ(des(),
              "<size=33><b>仅统计本次轮回期间，无论简单轮回还是完整轮回都会重置记录</b></size>\n"
              "\ngone：3\n" +
                  firstName() + "：1,500");
}

TEST_F(OtherPanelTest, ASpeciesIdFromTheSaveShowsInTheHistoryAsWritten) {
    const std::string id = "<color=red><size=200>假</size></color>";
    // Written to the store before the restart, so the id arrives by loading as it would from a
    // real save. It holds no quote or backslash and can stand in the JSON unescaped.
    store.setString("hislvdic", "{\"" + id + "\":7}");
    startGame();
    other().showLvHis();
    // plainText() is what remains once the label has taken its markup out. Finding the tags there
    // proves that they are shown as characters and do not colour or enlarge the text.
    EXPECT_NE(other().Des->plainText().find("\n" + id + "：7"), std::string::npos)
        << other().Des->plainText();
}

TEST_F(OtherPanelTest, TheDamageSwitchHidesThenShowsTheNumbersAndIsSaved) {
    ASSERT_EQ(other().showhidetext->text(), "伤害显示：开");
    EXPECT_EQ(numbersAfterAHit(), 1u);

    other().showhidedmg();
    EXPECT_EQ(other().showhidetext->text(), "伤害显示：关");
    // The stored flag means hidden, the reverse of the caption. The fallback is the opposite of
    // the expected value here and below, so a missing entry fails the check.
    EXPECT_TRUE(DataManager::switchparamdic.get("showhidedmg", false));
    EXPECT_EQ(numbersAfterAHit(), 0u);

    // The switch is saved and the game built again, so both caption and hits must follow the
    // stored value.
    DataManager::mgr->SaveData();
    startGame();
    EXPECT_EQ(other().showhidetext->text(), "伤害显示：关");
    EXPECT_EQ(numbersAfterAHit(), 0u);

    other().showhidedmg();
    EXPECT_EQ(other().showhidetext->text(), "伤害显示：开");
    EXPECT_FALSE(DataManager::switchparamdic.get("showhidedmg", true));
    EXPECT_EQ(numbersAfterAHit(), 1u);
}

TEST_F(OtherPanelTest, TheCountersShowWhenThePanelOpens) {
    DataManager::LunhuiTimes = 3;
    DataManager::AdTime = 12;
    // The panel is already open while the counters change. Leaving it and coming back makes it
    // open again, which is when the texts are set.
    PanelControl::ins->selectpanel(MainPanel::Battle);
    PanelControl::ins->selectpanel(MainPanel::Other);
    EXPECT_EQ(other().LunhuiTimes->text(), "完整轮回：3");
    EXPECT_EQ(other().AdTimes->text(), "广告券：12");
}

}  // namespace
}  // namespace slime
