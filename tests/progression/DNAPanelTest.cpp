/*
 * Plays the gene panel of a running game: breeding species for experience, opening the research
 * row of a bred one, and buying research levels with gene points. Choosing a research fills the
 * description box and arms its button, so tests choose first and press second. Balances and prices
 * are static in DataManager, and levels sit in the species' runtime records or, for the top
 * researches, in a shared dictionary; tests write these directly and read them back after a press.
 * A frame has to run before the breed buttons reflect a new amount of experience.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameOnStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "progression/DNAInfo.h"
#include "progression/DNAPanel.h"
#include "progression/DNAUnit.h"
#include "progression/DNAView.h"
#include "state/MemoryBonus.h"
#include "state/StaticStr.h"
#include "ui/PanelControl.h"
#include "units/UnitDataStatic.h"

namespace slime {
namespace {

// Caption colours of the box's button: black while the level on offer can be paid, red when it is
// out of reach or the price table has ended.
constexpr Color red{220, 30, 30, 255};
constexpr Color black{0, 0, 0, 255};

// The gene panel of a started game, opened from the battle panel.
class GenePanel : public GameOnStore {
protected:
    // The scene has to be loaded first, because the panel control used next belongs to it.
    GenePanel() {
        start();
        PanelControl::ins->selectpanel(MainPanel::Genes);
    }

    static DNAPanel& panel() { return *DNAPanel::dnap; }
    static DNAInfo& box() { return *panel().dnainfo; }
    static DNAUnit& entry(std::size_t i) { return *panel().units.at(i); }
    static const std::string& idOf(std::size_t i) { return entry(i).uds->BaseID; }
    static std::string caption() { return box().btntext->text(); }
    static std::string description() { return box().destext->text(); }
    static void pressLevelUp() { box().leveupbtn->click(); }

    // Breeds entry i with exactly its price in experience.
    static void breed(std::size_t i) {
        // Sets the balance instead of adding to it, so a successful breeding leaves exactly 0
        // whatever was there before.
        DataManager::Exp = entry(i).uds->buycost;
        entry(i).Guyong();
    }
    // Takes the player's path: the entry opens its row, and the row hands the research to the box.
    // The entry must be bred already, since an unbred one answers with a tip and opens nothing.
    static void selectResearch(std::size_t i, const std::string& research) {
        entry(i).onclick();
        panel().dnaview->firstclick(research);
    }
};

TEST_F(GenePanel, EveryDesignerSpeciesHasAnEntryInOrderAndOnlyTheFirstIsBred) {
    ASSERT_EQ(panel().units.size(), DataManager::mgr->udss.size());
    for (std::size_t i = 0; i < panel().units.size(); ++i) {
        EXPECT_EQ(entry(i).uds, DataManager::mgr->udss[i]);
        // The first species is bred from the start, so its breed button is hidden while the others
        // show theirs.
        EXPECT_EQ(entry(i).bred(), i == 0) << idOf(i);
        EXPECT_EQ(entry(i).guyong->gameObject().active, i != 0);
    }
    EXPECT_EQ(entry(1).costtext->text(), "花费Exp：5,000");
    EXPECT_EQ(entry(0).destext->text(),
              "<size=23><b>绿史莱姆</b></size>\n初始攻击能力  8(成长0)\n初始生存能力  10(成长0)\n"
              "默认攻击类型  近战\n升级难度 1    繁殖难度 1\n[自体繁殖]  [点击共鸣]");
}

// The entries are stepped together and skip their compares while nothing moved; each frame
// must still leave every breed button as a compare of its price would.
TEST_F(GenePanel, BreedButtonsFollowTheExperienceFrameByFrame) {
    const std::int64_t price = entry(1).uds->buycost;
    const auto usable = [](std::size_t i) { return entry(i).guyong->interactable; };
    struct Step {
        const char* what;
        std::function<void()> apply;
        bool second;  // entry 1's button
        bool third;   // entry 2's button
    };
    // The steps build on each other. Breeding the third entry spends what breed put there and
    // leaves 0, which is why the second button goes off in that step. Where the third button
    // depends on the designer data, its expected state is computed by comparing the two prices.
    const std::vector<Step> steps{
        {"no experience", [] { DataManager::Exp = 0; }, false, false},
        {"a frame without change", [] {}, false, false},
        {"exactly the price", [&] { DataManager::Exp = price; }, true,
         price >= entry(2).uds->buycost},
        {"one short", [&] { DataManager::Exp = price - 1; }, false, false},
        {"the third one bred", [&] { breed(2); }, false, false},
        {"a reset unbreeds it",
         [&] {
             // The reset takes the species off the roster and the panel is told afterwards. The
             // experience is set last, so the step holds whatever the reset does to the balance.
             BattleManager::Reborn();
             panel().onReborn();
             DataManager::Exp = price;
         },
         true, price >= entry(2).uds->buycost},
    };
    for (const Step& step : steps) {
        step.apply();
        engine.runFrame(1.0 / 60);
        EXPECT_EQ(usable(1), step.second) << step.what;
        // A bred entry has its breed button hidden, so its usable state no longer matters and is
        // not compared.
        if (!entry(2).bred()) {
            EXPECT_EQ(usable(2), step.third) << step.what;
        }
    }
}

TEST_F(GenePanel, BreedingTakesExactlyThePriceAndShortExperienceChangesNothing) {
    const std::int64_t price = entry(1).uds->buycost;
    // One below the price is the closest balance that must fail: a tip appears, and neither the
    // experience nor the roster changes.
    DataManager::Exp = price - 1;
    entry(1).Guyong();
    EXPECT_EQ(tips(), std::vector<std::string>{"Exp不足"});
    EXPECT_EQ(DataManager::Exp, price - 1);
    EXPECT_FALSE(entry(1).bred());
    EXPECT_EQ(cardOf(idOf(1)), nullptr);

    DataManager::Exp = price;
    entry(1).Guyong();
    EXPECT_EQ(DataManager::Exp, 0);
    EXPECT_TRUE(entry(1).bred());
    EXPECT_FALSE(entry(1).guyong->gameObject().active);
    ASSERT_EQ(battle().BattleUnits.size(), 2U);
    // The new card is appended behind the first species, and the list and the dictionary refer to
    // the same card.
    EXPECT_EQ(battle().BattleUnits[1], cardOf(idOf(1)));
    // A second press (the entry bred elsewhere since) never makes a second card.
    DataManager::Exp = price;
    entry(1).Guyong();
    EXPECT_EQ(battle().BattleUnits.size(), 2U);
    EXPECT_EQ(DataManager::Exp, price);
}

TEST_F(GenePanel, AnUnbredEntryAsksForBreedingAndABredOneOpensItsRowBelowIt) {
    entry(2).onclick();
    EXPECT_EQ(tips(), std::vector<std::string>{"请先进行培育"});
    GameObject& row = panel().dnaview->gameObject();
    EXPECT_FALSE(row.active);

    breed(2);
    entry(2).onclick();
    EXPECT_TRUE(row.active);
    EXPECT_EQ(DNAView::curunit, &entry(2));
    EXPECT_EQ(row.siblingIndex(), entry(2).gameObject().siblingIndex() + 1);
    // Moving up the list puts it below the new entry as well.
    entry(0).onclick();
    EXPECT_EQ(row.siblingIndex(), entry(0).gameObject().siblingIndex() + 1);
    // Moving down differs from moving up, because taking the row out shifts the entries behind it.
    // With the row at place 1 and the entry at 3, the entry slides to 2 and the row belongs at 3,
    // not at 4.
    entry(2).onclick();
    EXPECT_EQ(row.siblingIndex(), entry(2).gameObject().siblingIndex() + 1);
}

TEST_F(GenePanel, ExactlyEnoughGenePointsBuyALevelAndLeaveZero) {
    // The first price is 100 and the second 255, so this balance buys one level and leaves nothing
    // toward the next.
    DataManager::dna = DataManager::dnacost[0];
    selectResearch(0, "伤害抵抗");
    EXPECT_EQ(caption(), "升级");
    EXPECT_EQ(box().btntext->color(), black);
    EXPECT_EQ(description(), "<size=32><b>伤害抵抗</b>  lv 0</size>\n\n" +
                                 DNAView::strdes.get("伤害抵抗") + "\n\n 花费 100 基因");
    pressLevelUp();
    EXPECT_EQ(DataManager::dna, 0);
    EXPECT_EQ(recordOf("slime01").dnadata->intparams[1], 1);
    // The box shows the next level, which is now out of reach: red, nothing to press.
    EXPECT_NE(description().find("lv 1"), std::string::npos);
    EXPECT_NE(description().find("花费 255 基因"), std::string::npos);
    EXPECT_EQ(box().btntext->color(), red);
    // Two things are checked: no action is left on the button, and it is not interactable.
    EXPECT_EQ(box().leveupbtn->actionCount(), 0U);
    EXPECT_FALSE(box().leveupbtn->interactable);
}

TEST_F(GenePanel, AnOfferMadeWhenAffordableChecksTheBalanceAgainWhenPressed) {
    DataManager::dna = 100;
    selectResearch(0, "种群孵化");
    // The box was filled at 100 and its button stays armed. The balance drops without the box
    // being told, so the press itself has to compare again.
    DataManager::dna = 99;
    pressLevelUp();
    EXPECT_EQ(DataManager::dna, 99);
    EXPECT_EQ(recordOf("slime01").dnadata->intparams[2], 0);
}

TEST_F(GenePanel, TheMemoryBonusLowersThePrice) {
    DataManager::dnacost = {1000};
    EXPECT_EQ(DNAInfo::getcost(0), 1000);
    MemoryBonus::equipAdd.set(StaticStr::dnacostreduce, 0.25);
    // The bonus divides the price: 1000 / (1 + 0.25) = 800. Subtracting a quarter would give 750.
    EXPECT_EQ(DNAInfo::getcost(0), 800);
}

TEST_F(GenePanel, TheLevelUpActsOnTheSpeciesOpenAtThePressWithThePriceShown) {
    breed(1);
    // Level 3 costs 772 and level 0 costs 100, so the amount deducted below tells whose price was
    // used.
    recordOf(idOf(0)).dnadata->intparams[1] = 3;
    DataManager::dna = 1000;
    selectResearch(0, "伤害抵抗");  // A at level 3: 772
    entry(1).onclick();             // B's row; the box still offers A's price
    pressLevelUp();
    // The press pays the price the box was filled with but raises the species whose row is open
    // now: B goes from 0 to 1 and A stays at 3. The box then shows B's new level.
    EXPECT_EQ(recordOf(idOf(1)).dnadata->intparams[1], 1);
    EXPECT_EQ(recordOf(idOf(0)).dnadata->intparams[1], 3);
    EXPECT_EQ(DataManager::dna, 1000 - 772);
    EXPECT_NE(description().find("lv 1"), std::string::npos);
}

TEST_F(GenePanel, TopResearchesCountInTheSharedDictionary) {
    // Pays for level 0 and level 1 exactly. The second press works without choosing again because
    // the first one refreshes the box with the next price.
    DataManager::dna = 100 + 255;
    panel().onclickTop("金币掉落");
    EXPECT_EQ(description(),
              "<size=32><b>金币掉落</b>  lv 0</size>\n\n每级提升金币掉落1%\n\n 花费 100 基因");
    pressLevelUp();
    pressLevelUp();
    EXPECT_EQ(DataManager::intdic.get("金币掉落", 0), 2);
    EXPECT_EQ(DataManager::dna, 0);
    // Buying one top research creates no entry for the other.
    EXPECT_FALSE(DataManager::intdic.contains("经验获取"));
}

TEST_F(GenePanel, AResearchAtTheEndOfThePriceTableIsShownButNotForSale) {
    // Enough for the dearest step on offer below, so the red caption comes from the end of the
    // table and not from a lack of points.
    DataManager::dna = DataManager::dnacost.back();
    // dnacost[n] is the price of going from level n to n + 1, so a level equal to the table's size
    // has no price left.
    const auto last = static_cast<std::int32_t>(DataManager::dnacost.size());
    DataManager::intdic.set("经验获取", last);
    panel().onclickTop("经验获取");
    EXPECT_EQ(caption(), "已满级");
    EXPECT_EQ(box().btntext->color(), red);
    EXPECT_EQ(box().leveupbtn->actionCount(), 0U);
    EXPECT_EQ(description(), "<size=32><b>经验获取</b>  lv " + std::to_string(last) +
                                 "</size>\n\n每级提升经验获取1%\n\n 已达最高等级");
    // One level below the end still has its price.
    DataManager::intdic.set("经验获取", last - 1);
    panel().onclickTop("经验获取");
    EXPECT_EQ(caption(), "升级");
}

TEST_F(GenePanel, ADamagedNegativeLevelIsPricedAsLevelZero) {
    // A level below 0 must not index in front of the table, so it takes the first price.
    EXPECT_EQ(DNAInfo::getcost(-5), DataManager::dnacost[0]);
}

TEST_F(GenePanel, OpeningThePanelEmptiesTheBoxHidesTheRowAndRefreshesEveryEntry) {
    DataManager::dna = 1000;
    selectResearch(0, "攻速惩罚");
    // The species leaves the roster behind the panel's back, as a reset does.
    breed(1);
    // The panel is not told about this removal. Opening it again has to notice and bring the breed
    // button back.
    BattleManager::battleunitsdic.erase(idOf(1));
    // Goes away and back, since the refresh happens on opening.
    PanelControl::ins->selectpanel(MainPanel::Battle);
    PanelControl::ins->selectpanel(MainPanel::Genes);
    EXPECT_EQ(caption(), "选择研究");
    EXPECT_NE(box().btntext->color(), red);
    EXPECT_FALSE(box().leveupbtn->interactable);
    EXPECT_EQ(box().leveupbtn->actionCount(), 0U);
    EXPECT_EQ(description(), "");
    GameObject& row = panel().dnaview->gameObject();
    EXPECT_FALSE(row.active);
    // The hidden row is parked as the last child, so it no longer sits between two entries.
    EXPECT_EQ(row.siblingIndex(), static_cast<int>(row.parent()->children().size()) - 1);
    EXPECT_FALSE(entry(1).bred());
    EXPECT_TRUE(entry(1).guyong->gameObject().active);
}

}  // namespace
}  // namespace slime
