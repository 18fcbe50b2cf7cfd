/*
 * Checks the panel that shows one card's unit and sells its level-ups for experience. A test binds
 * a new record to the card, sets the experience in DataManager, opens the panel with ShowDetail,
 * then taps or runs a frame. Caption, button lock and charge have to agree on one price, which
 * comes from the front of the record's cost window and is lowered by the species' reduction. The
 * bulk mode decides how many levels a tap buys. The last tests follow the skill descriptions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CardTestSupport.h"
#include "platform/numbers/BigInteger.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "skills/NiePan.h"
#include "skills/Zhuozhuang.h"
#include "state/DataManager.h"
#include "state/MemoryBonus.h"
#include "state/StaticStr.h"
#include "units/LevelUpPrices.h"
#include "units/ScrollControl.h"
#include "units/UnitDataRuntime.h"
#include "units/UnitDetail.h"

namespace slime {
namespace {

std::string attackCaption(int level, int increase, const std::string& cost, const char* colour) {
    // increase is the gain of the next level, and colour is red or black as the experience falls
    // short or suffices. Tests compare whole captions, so each space and line break counts.
    return "攻击能力  等级 " + std::to_string(level) + "    下一等级提升" +
           std::to_string(increase) + "\n 花费Exp <color=" + colour + ">" + cost + "</color>";
}

std::string survivalCaption(int level, int increase, const std::string& cost, const char* colour) {
    return "生存能力  等级 " + std::to_string(level) + "    下一等级提升" +
           std::to_string(increase) + "\n 花费Exp <color=" + colour + ">" + cost + "</color>";
}

// The caption of a tap that buys more than one level.
std::string bulkAttackCaption(int level, int increase, std::int64_t levels, const std::string& cost,
                              const char* colour) {
    // increase is still the gain of one level, not of all those bought. A bulk mode keeps this
    // form even when the tap buys a single level, as 最大 with 11 experience shows.
    return "攻击能力  等级 " + std::to_string(level) + "    下一等级提升" +
           std::to_string(increase) + "\n 升" + std::to_string(levels) +
           "级  花费Exp <color=" + colour + ">" + cost + "</color>";
}

class UnitDetailTest : public CardTest {
protected:
    void SetUp() override {
        CardTest::SetUp();
        detail.btn1 = &button("btn1");
        detail.btn2 = &button("btn2");
        detail.btn1text = &label("btn1text");
        detail.btn2text = &label("btn2text");
        detail.skill1 = &label("skill1");
        detail.skill2 = &label("skill2");
        detail.skill3 = &label("skill3");
        detail.jinhua = &label("jinhua");
        GameObject& viewport = panel.addChild("scroll");
        viewport.size = {1000, 100};
        detail.scroll = &viewport.addComponent<ScrollView>();
        GameObject& content = viewport.addChild("content");
        content.size = {1000, 900};
        detail.scroll->setContent(content);
    }

    // The record of the shown card, made once its definition is complete.
    UnitDataRuntime& bindRecord() {
        // Destroys the record of an earlier call, so references to that one dangle. The card holds
        // a plain pointer and has to be set again each time.
        record = std::make_unique<UnitDataRuntime>(species);
        card.runtimedata = record.get();
        return *record;
    }

    Button& button(const char* name) { return panel.addChild(name).addComponent<Button>(); }
    Label& label(const char* name) { return panel.addChild(name).addComponent<Label>(); }

    // levelhard 1: the first level-ups cost 12, then 37.
    UnitDataStatic species = makeSpecies("slime01");
    std::unique_ptr<UnitDataRuntime> record;
    // Members are built in this order: list must exist before makeCard uses it, and panel before
    // it receives its UnitDetail component.
    GameObject list{"UnitsPanel"};
    ScrollControl& card = makeCard(list);
    GameObject panel{"DetailPanel"};
    UnitDetail& detail = panel.addComponent<UnitDetail>();
};

TEST_F(UnitDetailTest, OneBelowTheCostLocksBothButtonsInRedOneMoreUnlocksThemInBlack) {
    bindRecord();
    DataManager::Exp = 11;
    detail.ShowDetail(card);
    EXPECT_FALSE(detail.btn1->interactable);
    EXPECT_FALSE(detail.btn2->interactable);
    EXPECT_EQ(detail.btn1text->text(), attackCaption(1, 1, "12", "red"));
    EXPECT_EQ(detail.btn2text->text(), survivalCaption(1, 1, "12", "red"));

    // Owning exactly the price is enough, and an open panel picks up the new experience on its
    // next frame, without another ShowDetail.
    DataManager::Exp = 12;
    detail.frame(1.0F / 60);
    EXPECT_TRUE(detail.btn1->interactable);
    EXPECT_TRUE(detail.btn2->interactable);
    EXPECT_EQ(detail.btn1text->text(), attackCaption(1, 1, "12", "black"));
    EXPECT_EQ(detail.btn2text->text(), survivalCaption(1, 1, "12", "black"));
}

// Either level-up costs the same: it moves only its own caption, raises both costs and
// recolours both buttons by what is left.
TEST_F(UnitDetailTest, ALevelUpMovesOnlyItsOwnCaptionAndRaisesBothCosts) {
    // The first case keeps 1000 - 12 = 988, enough for the next cost of 37. The second ends at 0,
    // which turns both captions red and locks both buttons.
    const struct {
        const char* name;
        void (*click)(UnitDetail&);
        int exp;
        int expLeft;
        std::int32_t lv1;
        std::int32_t lv2;
        const char* colour;
    } cases[] = {
        {"attack", [](UnitDetail& d) { d.click1(); }, 1000, 988, 2, 1, "black"},
        {"survival", [](UnitDetail& d) { d.click2(); }, 12, 0, 1, 2, "red"},
    };
    for (const auto& c : cases) {
        UnitDataRuntime& shown = bindRecord();
        DataManager::Exp = c.exp;
        detail.ShowDetail(card);

        c.click(detail);

        EXPECT_EQ(DataManager::Exp, BigInteger(c.expLeft)) << c.name;
        EXPECT_EQ(shown.lv1, c.lv1) << c.name;
        EXPECT_EQ(shown.lv2, c.lv2) << c.name;
        EXPECT_EQ(detail.shownCost(), BigInteger(37)) << c.name;
        // The first two increases are 1 and 2, so the level also serves as the expected increase.
        EXPECT_EQ(detail.btn1text->text(), attackCaption(c.lv1, c.lv1, "37", c.colour)) << c.name;
        EXPECT_EQ(detail.btn2text->text(), survivalCaption(c.lv2, c.lv2, "37", c.colour)) << c.name;
        EXPECT_EQ(detail.btn1->interactable, c.expLeft >= 37) << c.name;
        // The card shows the total level, lv1 + lv2 - 1, which is 2 whichever ability was raised.
        EXPECT_NE(card.InfoText->text().find("lv2"), std::string::npos) << c.name;
    }
}

TEST_F(UnitDetailTest, AHalfReductionShowsAndChargesTwoThirdsOfTheWindowsCost) {
    UnitDataRuntime& shown = bindRecord();
    shown.levelcost.set(0, 100);
    // The reduction works as a divisor: 100 / (1 + 0.5) is 66.67, cut down to 66, which leaves 934
    // of the 1000.
    DataManager::LvUpDec.set("slime01", 0.5);
    DataManager::Exp = 1000;
    detail.ShowDetail(card);
    EXPECT_EQ(detail.btn1text->text(), attackCaption(1, 1, "66", "black"));

    detail.click1();
    EXPECT_EQ(DataManager::Exp, BigInteger(934));
    EXPECT_EQ(shown.lv1, 2);
}

TEST_F(UnitDetailTest, TheMemoryBonusRaisesTheReduction) {
    bindRecord().levelcost.set(0, 100);
    DataManager::LvUpDec.set("slime01", 0.5);
    // The bonus scales the species' own reduction: 0.5 * (1 + 1.0) = 1, so the price is 100 / (1 +
    // 1) = 50.
    MemoryBonus::equipAdd.set(StaticStr::wholerebornadd, 1.0);
    detail.ShowDetail(card);
    EXPECT_EQ(detail.getcost(), BigInteger(50));
}

TEST_F(UnitDetailTest, WithoutAReductionEntryTheWindowsCostIsCharged) {
    bindRecord();
    // Making the record opened an entry of 0 for the new species, so the erase has to come after
    // bindRecord.
    DataManager::LvUpDec.erase("slime01");
    detail.ShowDetail(card);
    EXPECT_EQ(detail.getcost(), BigInteger(12));
}

TEST_F(UnitDetailTest, ALevelUpThePlayerCannotPayChangesNothing) {
    UnitDataRuntime& shown = bindRecord();
    DataManager::Exp = 12;
    detail.ShowDetail(card);
    // Spent elsewhere before the buttons caught up with it.
    DataManager::Exp = 5;
    // No frame has run since the experience fell, so the tap itself must check the price against
    // the current amount instead of relying on the button lock.
    detail.click1();
    EXPECT_EQ(DataManager::Exp, BigInteger(5));
    EXPECT_EQ(shown.lv1, 1);
}

// What a bulk tap leaves, to compare with the single taps.
struct AfterTaps {
    JsonValue record;
    BigInteger exp;
    std::int32_t history;
};

// A bulk tap leaves the record, the experience and the level history as that many single taps
// do, a skill listening to every level-up included; its price is what they charged.
TEST_F(UnitDetailTest, ABulkTapIsThatManySingleTaps) {
    Zhuozhuang zhuozhuang;
    zhuozhuang.BaseID = "zhuozhuang";
    const struct {
        UnitDetail::Bulk bulk;
        bool isatk;
        std::int64_t levels;  // 0: as many as the experience pays, which is more than 100
    } cases[] = {
        {UnitDetail::Bulk::ten, true, 10},
        {UnitDetail::Bulk::hundred, false, 100},
        {UnitDetail::Bulk::most, true, 0},
    };
    // Each run needs a new record and a reset history, because the history only rises and a
    // leftover value would hide a difference. The results are returned by value, as the next
    // bindRecord destroys the record they came from.
    const auto tapped = [&](UnitDetail::Bulk bulk, bool isatk, std::int64_t taps) {
        bindRecord();
        zhuozhuang.onAddTo(card);
        DataManager::hislvdic.set("slime01", 1);
        DataManager::Exp = tenTo(30);
        detail.chooseBulk(bulk);
        detail.ShowDetail(card);
        for (std::int64_t i = 0; i < taps; ++i) isatk ? detail.click1() : detail.click2();
        return AfterTaps{record->toJson(), DataManager::Exp,
                         DataManager::hislvdic.get("slime01", 0)};
    };
    for (const auto& c : cases) {
        bindRecord();
        DataManager::Exp = tenTo(30);
        detail.chooseBulk(c.bulk);
        detail.ShowDetail(card);
        // Read before the runs, because for 最大 the number of levels depends on the experience, and
        // the comparison needs it as the number of single taps.
        const UnitDetail::Offer offer = detail.offer();
        if (c.levels > 0) {
            EXPECT_EQ(offer.levels, c.levels);
        } else {
            EXPECT_GT(offer.levels, 100);
        }
        const AfterTaps bulk = tapped(c.bulk, c.isatk, 1);
        const AfterTaps singles = tapped(UnitDetail::Bulk::one, c.isatk, offer.levels);

        EXPECT_EQ(bulk.record, singles.record) << offer.levels;
        EXPECT_EQ(bulk.exp, singles.exp) << offer.levels;
        EXPECT_EQ(bulk.history, singles.history) << offer.levels;
        EXPECT_EQ(offer.price, tenTo(30) - singles.exp) << offer.levels;
        EXPECT_EQ(bulk.history, 1 + offer.levels);
    }
}

// The caption names the levels a tap buys and what they cost together; 最大 without the
// experience for one level offers that one, in red, and the buttons are locked.
TEST_F(UnitDetailTest, TheCaptionNamesTheLevelsATapBuysAndTheirPrice) {
    BigInteger tenPrices;
    // With a reduction of 0, the sum of the first ten window entries is the exact price of a tap
    // for ten levels.
    for (std::size_t i = 0; i < 10; ++i) tenPrices += bindRecord().levelcost[i];
    // Ten levels are sold together or not at all: one experience too few buys none. With 最大, 50
    // experience pays 12 + 37 = 49 for two levels and leaves 1, while 11 cannot pay the first 12.
    // The single mode sells one level even though 49 would pay for two.
    const struct {
        UnitDetail::Bulk bulk;
        BigInteger exp;
        std::string caption;
        std::int32_t levelsBought;
    } cases[] = {
        {UnitDetail::Bulk::ten, tenPrices,
         bulkAttackCaption(1, 1, 10, tenPrices.toString(), "black"), 10},
        {UnitDetail::Bulk::ten, tenPrices - 1,
         bulkAttackCaption(1, 1, 10, tenPrices.toString(), "red"), 0},
        {UnitDetail::Bulk::most, 11, bulkAttackCaption(1, 1, 1, "12", "red"), 0},
        {UnitDetail::Bulk::most, 12 + 37 + 1, bulkAttackCaption(1, 1, 2, "49", "black"), 2},
        {UnitDetail::Bulk::one, 49, attackCaption(1, 1, "12", "black"), 1},
    };
    for (const auto& c : cases) {
        UnitDataRuntime& shown = bindRecord();
        DataManager::Exp = c.exp;
        detail.chooseBulk(c.bulk);
        detail.ShowDetail(card);
        EXPECT_EQ(detail.btn1text->text(), c.caption);
        EXPECT_EQ(detail.btn1->interactable, c.levelsBought > 0) << c.caption;
        detail.click1();
        EXPECT_EQ(shown.lv1, 1 + c.levelsBought) << c.caption;
    }
}

// A reduction so large that every price comes to 0 (a damaged save's) makes 最大 buy the most
// one tap may, not every level up to the top.
TEST_F(UnitDetailTest, FreeLevelUpsBuyTheMostOneTapMay) {
    UnitDataRuntime& shown = bindRecord();
    // Doubled by the bonus, 1e308 passes the largest double, about 1.8e308, and the prices come to
    // 0. Experience then sets no limit, so maxPerTap has to end the purchase.
    DataManager::LvUpDec.set("slime01", 1e308);
    MemoryBonus::equipAdd.set(StaticStr::wholerebornadd, 1.0);
    DataManager::Exp = 0;
    detail.chooseBulk(UnitDetail::Bulk::most);
    detail.ShowDetail(card);
    EXPECT_EQ(detail.shownCost(), BigInteger(0));
    detail.click2();
    EXPECT_EQ(shown.lv2, 1 + LevelUpPrices::maxPerTap);
    EXPECT_EQ(DataManager::Exp, BigInteger(0));
}

// The panel writes a description again only when what it reads moves, yet every frame shows
// the current one.
TEST_F(UnitDetailTest, AnOpenPanelFollowsTheCounterItsSkillDescriptionShows) {
    NiePan niepan;
    niepan.Name = "涅槃";
    niepan.BaseID = "niepan";
    niepan.Des = "待恢复{1:N0}";
    species.skill1 = &niepan;
    UnitDataRuntime& shown = bindRecord();
    detail.ShowDetail(card);
    EXPECT_EQ(detail.skill1->text(), "涅槃:\n待恢复0");

    // The counter is kept in longdic under the skill's BaseID, and {1:N0} prints it with thousands
    // separators.
    shown.longdic.set("niepan", 1234);
    detail.frame(0.016F);
    EXPECT_EQ(detail.skill1->text(), "涅槃:\n待恢复1,234");

    // The counter has not moved, but the label no longer holds what the panel wrote. Comparing
    // only the inputs of the description would leave this text standing.
    detail.skill1->showText("另一段文字");
    detail.frame(0.016F);
    EXPECT_EQ(detail.skill1->text(), "涅槃:\n待恢复1,234");
}

struct ExtraCase {
    bool hasExtra;
    const char* caption;
};

class ExtraSkillCaptionTest : public UnitDetailTest,
                              public testing::WithParamInterface<ExtraCase> {};

TEST_P(ExtraSkillCaptionTest, TheThirdDescriptionShowsExactlyWithAnExtraSkill) {
    const RecordingSkill first("涅槃", "死后重生");
    const RecordingSkill extra("狂暴", "攻击翻倍");
    species.skill1 = &first;
    UnitDataRuntime& shown = bindRecord();
    shown.ExtraSkillExist = GetParam().hasExtra;
    shown.ExtraSkill = GetParam().hasExtra ? &extra : nullptr;
    // Starts at the far end, so that the check for 1.0 proves ShowDetail moved the view. The
    // content is higher than its viewport, which leaves room to scroll.
    detail.scroll->setVerticalPosition(0);

    detail.ShowDetail(card);

    EXPECT_EQ(detail.scroll->verticalPosition(), 1.0F);
    EXPECT_EQ(detail.jinhua->text(), GetParam().caption);
    EXPECT_EQ(detail.skill1->text(), "涅槃:\n死后重生");
    EXPECT_EQ(detail.skill2->text(), "");
    // Without an extra skill the third label is both emptied and switched off with its object.
    EXPECT_EQ(detail.skill3->gameObject().active, GetParam().hasExtra);
    EXPECT_EQ(detail.skill3->text(), GetParam().hasExtra ? "狂暴:\n攻击翻倍" : "");
}

// The caption offers to change an extra skill that exists and to obtain one that does not.
INSTANTIATE_TEST_SUITE_P(Both, ExtraSkillCaptionTest,
                         testing::Values(ExtraCase{true, "更改额外技能"},
                                         ExtraCase{false, "获取额外技能"}));

}  // namespace
}  // namespace slime
