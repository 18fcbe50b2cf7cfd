/*
 * Tests a unit card from its timer to its taps. The first fixture binds one card to one record and
 * drives it with frames, hits and absences, checking the attacks, the label text and the
 * population factor that stretches the attack interval. The second builds a small battle list and
 * checks where the detail row and the scroll position go when cards are loaded or tapped. Cards
 * hold plain pointers to records the fixtures own, and they reach shared state such as the
 * DataManager tables and the current battle, so that state is set before the card acts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "CardTestSupport.h"
#include "battle/BattleManager.h"
#include "platform/check/CacheCheck.h"
#include "platform/numbers/BigInteger.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/VerticalLayout.h"
#include "state/MemoryBonus.h"
#include "state/StaticStr.h"
#include "units/CardBattle.h"
#include "units/ScrollControl.h"
#include "units/UnitDataRuntime.h"
#include "units/UnitDetail.h"

namespace slime {
namespace {

class ScrollControlTest : public CardTest {
protected:
    // Builds the record and points the card at it. The attack time goes into the species first
    // because the record is constructed from it; a test's own changes to the species come before
    // this call for the same reason. From here on `attacks` counts the BeforAttack raises and
    // checks that each names this card.
    void bind(float attacktime, std::int64_t count) {
        species.attacktime = attacktime;
        record = std::make_unique<UnitDataRuntime>(species);
        record->Count = count;
        card.runtimedata = record.get();
        record->BeforAttack.subscribe(this, "count", [this](ScrollControl* by) {
            EXPECT_EQ(by, &card);
            ++attacks;
        });
    }

    UnitDataStatic species = makeSpecies("slime01");
    std::unique_ptr<UnitDataRuntime> record;
    GameObject list{"UnitsPanel"};
    // Must follow `list`, since members are initialised in the order they are declared and the
    // card is created under it.
    ScrollControl& card = makeCard(list);
    int attacks = 0;
};

TEST_F(ScrollControlTest, AttacksAtMostOncePerFrameAndCarriesTheRemainder) {
    bind(2, 1);
    struct Step {
        float dt;
        int attacksAfter;
        float progressAfter;
    };
    // A frame of 4.5 s holds two intervals but makes one attack; the surplus comes out later.
    for (const Step step : {Step{1.0F, 0, 1.0F}, Step{1.0F, 1, 0.0F}, Step{4.5F, 2, 2.5F},
                            Step{0.0F, 3, 0.5F}, Step{0.5F, 3, 1.0F}}) {
        // A population of 1 has the factor 1, so progress is plain seconds against an interval of
        // 2: 1, then 2 - 2 = 0, 4.5 - 2 = 2.5, 2.5 - 2 = 0.5, and 1. The frame of 0 s attacks on
        // leftover progress alone.
        card.frame(step.dt);
        EXPECT_EQ(attacks, step.attacksAfter) << "after a frame of " << step.dt;
        EXPECT_FLOAT_EQ(card.timetoattack, step.progressAfter) << "after a frame of " << step.dt;
    }
}

TEST_F(ScrollControlTest, APausedBattleNeitherAdvancesNorAttacksNorRefreshes) {
    bind(2, 1);
    card.InfoText->setText("before");
    BattleManager::pause = true;
    card.frame(10);
    EXPECT_EQ(attacks, 0);
    EXPECT_EQ(card.timetoattack, 0);
    EXPECT_EQ(card.InfoText->text(), "before");

    BattleManager::pause = false;
    // A frame of no length is enough to rewrite the label once the pause is over.
    card.frame(0);
    EXPECT_NE(card.InfoText->text(), "before");
}

TEST_F(ScrollControlTest, APopulationOfZeroAttacksAboutTwentyOneTimesAsOften) {
    bind(1, 0);
    // With the factor 0.0469 a frame adds 0.01 / 0.0469, about 0.213, to the progress. That is
    // less than the interval of 1, so the limit of one attack per frame costs nothing, and 100
    // frames add up to 21.3, which makes 21 attacks.
    for (int i = 0; i < 100; ++i) card.frame(0.01F);
    EXPECT_EQ(attacks, 21);
}

struct FactorCase {
    std::int64_t count;
    std::int32_t lv2;
    std::int32_t speedResearch;
    float factor;
};

// GoogleTest finds this by the type's namespace and prints a failing row in words instead of raw
// bytes.
void PrintTo(const FactorCase& c, std::ostream* out) {
    *out << "population " << c.count << " at survival level " << c.lv2 << ", research "
         << c.speedResearch;
}

// ScrollControlTest already is a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second testing::Test base.
class PopulationFactorTest : public ScrollControlTest,
                             public testing::WithParamInterface<FactorCase> {};

TEST_P(PopulationFactorTest, GrowsWithTheLogarithmOfThePopulation) {
    const FactorCase& c = GetParam();
    bind(1, c.count);
    record->lv2 = c.lv2;
    // The population factor takes the level of the speed research from slot 3.
    record->dnadata->intparams[3] = c.speedResearch;
    EXPECT_NEAR(card.getatkcdxs(), c.factor, 0.005F);
}

// The rows without research fit 1 + 10 * ln(1 + (population - 1) / (10 + lv2)). For 12 at level 1
// that is 1 + 10 * ln(1 + 11 / 11) = 7.93; for 1000 at level 20 the divisor is 30, which gives
// 36.35. A population of 0 makes the logarithm negative, and the factor falls to 0.0469.
INSTANTIATE_TEST_SUITE_P(Table, PopulationFactorTest,
                         testing::Values(FactorCase{1, 1, 0, 1.0F}, FactorCase{12, 1, 0, 7.93F},
                                         FactorCase{100, 1, 0, 24.03F},
                                         FactorCase{1000, 1, 0, 46.20F},
                                         FactorCase{1000000, 1, 0, 115.18F},
                                         FactorCase{1000, 20, 0, 36.35F},
                                         FactorCase{0, 1, 0, 0.0469F},
                                         // 攻速惩罚 at level 100 doubles the bend: 999 / 12.
                                         FactorCase{1000, 1, 100, 45.34F}));

TEST_F(ScrollControlTest, ALonePopulationFactorIsExactlyOne) {
    bind(1, 1);
    // Compared exactly, unlike the table: the other tests count on a population of 1 leaving the
    // attack time as it is.
    EXPECT_EQ(card.getatkcdxs(), 1.0F);
}

TEST_F(ScrollControlTest, CardTextShowsTheRecordInTheGamesOwnWords) {
    const RecordingSkill first("涅槃", "");
    const RecordingSkill second("自体繁殖", "");
    const RecordingSkill extra("狂暴", "");
    species.Name = "绿史莱姆";
    species.skill1 = &first;
    species.skill2 = &second;
    bind(1.5F, 1000);
    record->lv1 = 3;
    record->lv2 = 1;
    record->attackAbility = 12345;
    record->liveAbility = 1000000;
    record->attackType = 1;
    record->ExtraSkillExist = true;
    record->ExtraSkill = &extra;
    DataManager::LvUpDec.set("slime01", 0.25);
    MemoryBonus::equipAdd.set(StaticStr::wholerebornadd, 0.2);

    card.refreshUI();

    // The bonus is 0.25 * (1 + 0.2) = 0.300, and the interval is the attack time 1.5 times the
    // factor 46.2 for a population of 1000, so 69.3 s. Attack type 1 picks the second name in
    // AtkTypes. The level shown is lv1; lv2 has no figure of its own.
    EXPECT_EQ(card.InfoText->text(),
              "<size=24><b>绿史莱姆    lv3</b></size>    <size=20>完整轮回加成： 0.300</size>\n"
              "<b>攻击能力</b>  12,345\n<b>生存能力</b>  1,000,000\n<b>攻击类型</b>  远程\n"
              "<b>种群规模</b>  1,000 (<b>攻击间隔</b> 69.3s)\n[涅槃]  [自体繁殖]  [狂暴]");
}

// The card counts the attack type by its index: a name changed in place is a stale text.
TEST_F(ScrollControlTest, UnderTheCacheCheckACardTextThatMissedAnInputIsCaught) {
    bind(1.5F, 1000);
    const CacheCheck::Forced on(true);
    // The first frame writes the text that is kept; the second shows that the check passes while
    // the inputs are unchanged.
    card.frame(0);
    card.frame(0);
    DataManager::AtkTypes[0] = "近身";
    // The record still holds the same index, so the card keeps its old text and the check finds
    // the new name in the fresh one. The frame runs in a child process, so its end does not stop
    // the test program.
    EXPECT_DEATH(card.frame(0),
                 "cache check failed: unit card head \"史莱姆slime01\": first "
                 "difference at byte 165: kept .*近战.*, fresh .*近身");
}

// A card skips its work while nothing it reads moved; after any one of them moved, the next
// frame must show the text and run the timer as a card that never kept anything would.
TEST_F(ScrollControlTest, AFrameAfterAnyInputMovedShowsAndTimesWhatAFreshCardWould) {
    const RecordingSkill extra("狂暴", "");
    // Progress stays far below an interval of at least 1000 s times the factor, so no attack takes
    // anything off it and the sums below stay simple.
    bind(1000, 5000);
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const std::vector<Change> changes{
        {"population", [&] { record->Count = 123456; }},
        {"level of attack", [&] { record->lv1 = 7; }},
        {"level of survival", [&] { record->lv2 = 9; }},
        {"attack ability", [&] { record->attackAbility = 98765; }},
        {"survival ability", [&] { record->liveAbility = 4321; }},
        {"attack type", [&] { record->attackType = 1; }},
        {"extra skill", [&] { record->ExtraSkill = &extra; }},
        {"extra skill switched on", [&] { record->ExtraSkillExist = true; }},
        {"speed research", [&] { record->dnadata->intparams[3] = 40; }},
        {"research bonus", [&] { MemoryBonus::equipAdd.set(StaticStr::dnaresearchadd, 0.5); }},
        {"reincarnation bonus", [&] { MemoryBonus::equipAdd.set(StaticStr::wholerebornadd, 0.2); }},
        {"level-up reduction", [&] { DataManager::LvUpDec.set("slime01", 0.25); }},
        {"label written by another", [&] { card.InfoText->setText("其他"); }},
        {"another record",
         [&] {
             // The old record is freed here, so the card must be pointed at the new one before its
             // next frame.
             record = std::make_unique<UnitDataRuntime>(species);
             card.runtimedata = record.get();
         }},
    };
    // Gives the card a kept text and factor, so that the first change already meets something out
    // of date.
    card.frame(0);
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i].apply();
        const float before = card.timetoattack;
        card.frame(0.5F);
        // The changes pile up, so the yardstick is a new card on the same record at each step, not
        // a fixed text. It never gets a frame, only a direct refresh.
        ScrollControl& fresh = makeCard(list, "Fresh" + std::to_string(i));
        fresh.runtimedata = record.get();
        fresh.refreshUI();
        EXPECT_EQ(card.InfoText->text(), fresh.InfoText->text()) << "after " << changes[i].what;
        // Progress grows by the frame time divided by the factor, so a factor kept from before the
        // change would show up here. The comparison is exact because both sides do the same
        // arithmetic.
        EXPECT_EQ(card.timetoattack, before + 0.5F / fresh.getatkcdxs())
            << "after " << changes[i].what;
    }
}

TEST_F(ScrollControlTest, LoadingBindsTheRecordAndKeepsTheClosedDetailRowLast) {
    const RecordingSkill first("涅槃", "");
    const RecordingSkill extra("狂暴", "");
    species.skill1 = &first;
    species.sprite = "slime_green.png";
    species.Name = "绿史莱姆";
    // The list already holds one card and the detail row; the new card was copied in last.
    GameObject panel("UnitsPanel");
    makeCard(panel, "Old");
    panel.addChild("DetailRow");
    ScrollControl& fresh = makeCard(panel, "New");
    fresh.HeadIcon = &fresh.gameObject().addChild("HeadIcon").addComponent<Image>();
    UnitDataRuntime loaded(species);
    loaded.ExtraSkillExist = true;
    loaded.ExtraSkill = &extra;
    // An old total under the species' name, which loading has to set back to 0.
    DataManager::Shuchu.set("绿史莱姆", BigInteger(99));

    fresh.OnLoad(loaded);

    EXPECT_EQ(fresh.runtimedata, &loaded);
    // The children were Old, DetailRow, New. The new card takes index 1 and the row moves to the
    // end, where it belongs while closed.
    EXPECT_EQ(fresh.gameObject().siblingIndex(), 1);
    EXPECT_EQ(panel.children().back()->name(), "DetailRow");
    EXPECT_EQ(DataManager::Shuchu.get("绿史莱姆"), BigInteger(0));
    EXPECT_EQ(fresh.HeadIcon->sprite, "slime_green.png");
    // The whole list is compared, so attaching a skill twice would fail as well.
    EXPECT_EQ(first.attached, std::vector<ScrollControl*>{&fresh});
    EXPECT_EQ(extra.attached, std::vector<ScrollControl*>{&fresh});
    // No frame has run, so the text must come from loading itself.
    EXPECT_NE(fresh.InfoText->text().find("绿史莱姆"), std::string::npos);
}

TEST_F(ScrollControlTest, HitsReachTheRecordWithThisCardAndTheirKind) {
    bind(1, 100);
    std::vector<std::string> seen;
    record->onAfterNearAttackedevent.subscribe(this, "near", [&](ScrollControl* by, std::int64_t) {
        seen.push_back(by == &card ? "near by card" : "near by other");
    });
    record->onAfterFarAttackedevent.subscribe(this, "far", [&](ScrollControl* by, std::int64_t) {
        seen.push_back(by == &card ? "far by card" : "far by other");
    });
    card.onAttacked(50, true);
    card.onAttacked(50, false);
    EXPECT_EQ(seen, (std::vector<std::string>{"near by card", "far by card"}));
    // Only a loss is asked for, as this test is about who is reported and not about how many fall.
    EXPECT_LT(record->Count, 100);
}

struct OfflineCase {
    float attacktime;
    std::int64_t count;
    double seconds;
    BigInteger damage;
};

void PrintTo(const OfflineCase& c, std::ostream* out) {
    *out << c.seconds << " s at attack time " << c.attacktime << ", population " << c.count;
}

class OfflineDamageTest : public ScrollControlTest,
                          public testing::WithParamInterface<OfflineCase> {};

// The attacks that fit into the absence are halved, rounding down, and that half is multiplied in
// twice, together with the effective population and the attack ability.
TEST_P(OfflineDamageTest, HalfTheAttacksEnterTwice) {
    const OfflineCase& c = GetParam();
    bind(c.attacktime, c.count);
    EXPECT_EQ(card.offlinedmg(c.seconds), c.damage);
}

constexpr std::int64_t attack = 7;               // makeSpecies' attack ability
constexpr std::int64_t halfOfMost = 1073741823;  // the largest attack count, halved

// In 59 s at 30 s each there is 1 attack, whose half is 0, so nothing is dealt; 60 s hold 2, with
// a half of 1. An hour at 10 s holds 360, so 180 enters twice. In the fourth row 3600 / 462 is
// 7.79, cut to 7 and halved to 3.
INSTANTIATE_TEST_SUITE_P(
    Table, OfflineDamageTest,
    testing::Values(OfflineCase{30, 1, 59, 0}, OfflineCase{30, 1, 60, 1 * 1 * attack},
                    OfflineCase{10, 1, 3600, 180 * 180 * attack},
                    // Interval 46.2 × 10 s: 7 attacks, b = 3, effective population 109.
                    OfflineCase{10, 1000, 3600, 3 * 3 * 109 * attack},
                    // An absence beyond any attack count stops at the largest one.
                    OfflineCase{1, 1, 1e300,
                                BigInteger(halfOfMost) * BigInteger(halfOfMost) * attack}));

// The battle list of the scene in miniature: four cards and the detail row, whose panel sits
// three levels below it (row, frame, panel scroll, panel).
class CardTapTest : public CardTest {
protected:
    void SetUp() override {
        CardTest::SetUp();
        GameObject& viewport = root.addChild("view");
        viewport.size = {1080, 1080};
        view = &viewport.addComponent<ScrollView>();
        units = &viewport.addChild("UnitsPanel");
        units->size = {1080, 0};
        units->addComponent<VerticalLayout>().setFitHeight(true);
        view->setContent(*units);
        GameObject& row = units->addChild("DetailRow");
        row.size = {1000, 840};
        frame = &row.addChild("Frame");
        // An inactive frame is what closed means here; the row around it stays active and keeps
        // its place among the cards.
        frame->setActive(false);
        battle.view = view;
        battle.DetailPanel =
            &frame->addChild("DetailScroll").addChild("DetailPanel").addComponent<UnitDetail>();
        // The cards are given no pointer to the battle, so the current one has to be set before a
        // card is tapped.
        CardBattle::current = &battle;
    }

    // `count` cards loaded in order, each before the closed detail row.
    void addCards(int count) {
        for (int i = 0; i < count; ++i) {
            ScrollControl& card = makeCard(*units, "Card" + std::to_string(i));
            // The records are held by pointer, so their addresses survive the growth of the vector
            // while the cards point to them. These cards have no HeadIcon, and loading must manage
            // without one.
            card.OnLoad(*records.emplace_back(std::make_unique<UnitDataRuntime>(species)));
            cards.push_back(&card);
        }
    }

    int rowIndex() const { return frame->parent()->siblingIndex(); }

    UnitDataStatic species = makeSpecies("slime01");
    std::vector<std::unique_ptr<UnitDataRuntime>> records;
    std::vector<ScrollControl*> cards;
    GameObject root{"BattlePanel"};
    // Must follow `root`, whose component it is.
    BattleManager& battle = root.addComponent<BattleManager>();
    ScrollView* view = nullptr;
    GameObject* units = nullptr;
    GameObject* frame = nullptr;
};

TEST_F(CardTapTest, TappingTheThirdOfFiveEntriesAimsItAtTheTopAndOpensTheRowBelowIt) {
    addCards(4);
    ASSERT_EQ(rowIndex(), 4);
    cards[2]->onclick();
    // The third card has index 2 among the cards 0 to 3, so it lies two of three steps down: 1 - 2
    // / 3, where 1 is the top.
    EXPECT_FLOAT_EQ(view->verticalPosition(), 1.0F / 3.0F);
    EXPECT_FALSE(view->scrolling);
    EXPECT_TRUE(frame->active);
    // The row moves from the end to just behind card 2, which pushes the fourth card to index 4.
    EXPECT_EQ(rowIndex(), 3);
    EXPECT_EQ(battle.DetailPanel->CurUnit, cards[2]);
}

TEST_F(CardTapTest, AnyTapWhileOpenClosesTheRowAndPutsItBackLast) {
    addCards(4);
    cards[2]->onclick();
    // This tap goes to a different card than the open one, and it still only closes the row
    // instead of opening it for card 0.
    cards[0]->onclick();
    EXPECT_FLOAT_EQ(view->verticalPosition(), 1.0F);
    EXPECT_TRUE(view->scrolling);
    EXPECT_FALSE(frame->active);
    EXPECT_EQ(rowIndex(), 4);
    EXPECT_EQ(cards[0]->gameObject().siblingIndex(), 0);
    // With the row back at the end, the cards have the indexes they were loaded in.
    EXPECT_EQ(cards[2]->gameObject().siblingIndex(), 2);
}

TEST_F(CardTapTest, ACardLoadedWhileTheRowIsOpenStaysAtTheEnd) {
    addCards(2);
    cards[0]->onclick();
    // The children are now card 0, the row and card 1. The new card comes in at index 3 and must
    // not be swapped with the row, which has to stay below the card it was opened for.
    addCards(1);
    EXPECT_EQ(cards[2]->gameObject().siblingIndex(), 3);
    EXPECT_EQ(rowIndex(), 1);
}

TEST_F(CardTapTest, TheOnlyCardOpensAtTheTopOfAListThatCannotScroll) {
    addCards(1);
    // Moves the list off the top first, so that the 1 checked below can only come from the tap.
    view->setVerticalPosition(0);
    cards[0]->onclick();
    // With a single card there are no steps to divide by, so the position needs a definite value:
    // the top. The comparison also fails if a 0 / 0 gets through, since a NaN equals nothing.
    EXPECT_EQ(view->verticalPosition(), 1.0F);
    EXPECT_TRUE(frame->active);
    EXPECT_EQ(rowIndex(), 1);
}

}  // namespace
}  // namespace slime
