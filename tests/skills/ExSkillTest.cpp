/*
 * Exercises the shop dialog in which a card's species buys an extra skill, run against a started
 * game instead of mocks. A test sets the fragments in DataManager::jiyi, opens the dialog through
 * the detail panel, and then pays, redraws, chooses or closes as the buttons would.
 * DataManager::ExtraSkillGetTimes counts the paid draws and sets the next price, so both fields
 * carry over from one opening to the next within a test. Changes to the skill pool or the bonus
 * are made before the dialog opens, because opening reads them.
 */
#include <gtest/gtest.h>

#include "battle/BattleManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "scenes/GameProcessState.h"
#include "skills/ExSkill.h"
#include "state/DataManager.h"
#include "state/MemoryBonus.h"
#include "state/Settings.h"
#include "support/StartedGame.h"
#include "ui/ConfirmDialog.h"
#include "ui/PanelControl.h"
#include "units/ScrollControl.h"
#include "units/SkillManager.h"
#include "units/UnitDataRuntime.h"
#include "units/UnitDetail.h"
#include "units/unitskillBase.h"

namespace slime {
namespace {

TEST(ExSkillPrice, RisesByOneHundredPerDrawAndFallsWithTheBonus) {
    const struct {
        std::int32_t draws;
        double reduction;
        std::int32_t price;
    } cases[] = {
        {0, 0, 100},
        {1, 0, 200},
        {2, 0, 300},
        {0, 0.25, 80},
        {1, 0.25, 160},
        {2, 0.25, 240},
        {0, 0.3, 76},
        // Far past the 32-bit base the price stays at the largest one instead of wrapping.
        {2'000'000'000, 0, 2'147'483'647},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExSkill::price(c.draws, c.reduction), c.price) << c.draws << " " << c.reduction;
    }
}

// The game keeps its state in static fields, so the fixture clears them on both sides of a test.
// The store is declared before the game that is built on it and therefore outlives it.
class ExSkillDialog : public testing::Test {
protected:
    ExSkillDialog() {
        GameProcessState::reset();
        game.emplace(store);
    }
    ~ExSkillDialog() override {
        // The game ends before the static state is cleared, the reverse of the set-up order.
        game.reset();
        GameProcessState::reset();
    }

    static ScrollControl& card() { return *BattleManager::ins->BattleUnits.at(0); }
    static UnitDetail& detail() { return *BattleManager::ins->DetailPanel; }
    // The dialog is reached through the panel's own link to it, so the tests act on the same
    // object that GetExtraSkill opens.
    static ExSkill& dialog() { return *detail().skillget->gameObject().getComponent<ExSkill>(); }
    // Asks for the whole chain of parents, so an object that is itself active but sits in a closed
    // dialog counts as hidden.
    static bool shown(const GameObject* object) { return object->activeInHierarchy(); }
    // Opens the dialog from the detail panel of the first card.
    static void open() {
        // The panel must show the card first: GetExtraSkill takes no card and works for the one on
        // display.
        detail().ShowDetail(card());
        detail().GetExtraSkill();
    }
    // The result is dereferenced unchecked, so the id has to be one that the started game
    // registered.
    static const unitskillBase& skill(const char* id) { return *SkillManager::skilldic.get(id); }

    MemoryPrefsStore store;
    std::optional<StartedGame> game;
};

TEST_F(ExSkillDialog, OpensOnTheListOfSkillsJoinedByTheEnumerationComma) {
    // Replaces the pool of the running game, which makes the expected names and their order
    // independent of the shipped list.
    SkillManager::ins->usableskilllist = {&skill("niepan"), &skill("leiji"), &skill("nuhuo")};
    open();
    EXPECT_TRUE(shown(dialog().ListShow));
    EXPECT_FALSE(shown(dialog().skillShow));
    EXPECT_EQ(dialog().usableskills->text(), "可获取或更换的技能：" + skill("niepan").Name + "、" +
                                                 skill("leiji").Name + "、" + skill("nuhuo").Name);
    EXPECT_EQ(dialog().cost->text(), "100");
}

TEST_F(ExSkillDialog, ExactlyEnoughFragmentsBuyTheFirstDrawAndLeaveNothing) {
    DataManager::jiyi = 100;
    open();
    dialog().confirm();
    EXPECT_EQ(DataManager::jiyi, 0);
    EXPECT_EQ(DataManager::ExtraSkillGetTimes, 1);
    EXPECT_FALSE(shown(dialog().ListShow));
    EXPECT_TRUE(shown(dialog().skillShow));
    EXPECT_EQ(dialog().ReCost->text(), "200");
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_NE(dialog().skillarray[i], nullptr);
        const unitskillBase& offer = *dialog().skillarray[i];
        // getdes() gives the name, a colon, a line break and the text, while the offer shows the
        // name and the text on separate lines. Skipping the name and two more characters leaves
        // the bare text to compare with.
        EXPECT_EQ(dialog().skilltextarray[i]->plainText(),
                  offer.Name + "\n" + offer.getdes(card()).substr(offer.Name.size() + 2));
    }
    EXPECT_EQ(store.getString("jiyi"), "0") << "the draw is saved at once";
}

TEST_F(ExSkillDialog, WithoutEnoughFragmentsATipShowsAndNothingChanges) {
    DataManager::jiyi = 250;
    open();
    dialog().confirm();
    // Noted after the paid draw, to show that the refused redraw leaves the same three offers in
    // place.
    const auto offers = dialog().skillarray;
    dialog().Reshow();  // 200 of the 150 left
    EXPECT_EQ(DataManager::jiyi, 150);
    EXPECT_EQ(DataManager::ExtraSkillGetTimes, 1);
    EXPECT_EQ(dialog().skillarray, offers);
    EXPECT_EQ(dialog().ReCost->text(), "200");
    bool tipped = false;
    // The tip may not be the only toast under the root, so one match among them is enough.
    for (const auto& toast : PanelControl::ins->TipRoot->children())
        tipped = tipped || toast->getComponentInChildren<Label>()->text() == "记忆碎片不足";
    EXPECT_TRUE(tipped);
}

TEST_F(ExSkillDialog, APayButtonIsGreyWhileTheFragmentsDoNotPayItsPrice) {
    struct Case {
        std::int64_t jiyi;
        bool draw;    // the first draw costs 100
        bool redraw;  // the next 200, of what the first leaves
    };
    // The amounts sit on either side of both limits: 299 leaves 199 after the first draw, one
    // short of the 200 for the second, while 300 leaves exactly enough.
    for (const Case& c : {Case{99, false, false}, Case{100, true, false}, Case{299, true, false},
                          Case{300, true, true}}) {
        DataManager::jiyi = c.jiyi;
        // The draw paid in an earlier round raised the count, so it goes back to zero to make the
        // first draw cost 100 again.
        DataManager::ExtraSkillGetTimes = 0;
        open();
        EXPECT_EQ(dialog().drawButton->interactable, c.draw) << c.jiyi;
        // With 99 fragments the first draw cannot be paid, so there is no redraw button state to
        // look at.
        if (!c.draw) continue;
        dialog().confirm();
        EXPECT_EQ(dialog().redrawButton->interactable, c.redraw) << c.jiyi;
    }
}

TEST_F(ExSkillDialog, EveryPaidDrawRaisesTheNextPriceAlsoAcrossOpenings) {
    DataManager::jiyi = 10'000;
    open();
    dialog().confirm();
    dialog().Reshow();
    dialog().Reshow();
    EXPECT_EQ(DataManager::ExtraSkillGetTimes, 3);
    EXPECT_EQ(dialog().ReCost->text(), "400");
    EXPECT_EQ(DataManager::jiyi, 10'000 - 100 - 200 - 300);
    dialog().cancel();
    ASSERT_TRUE(ConfirmDialog::ins->shown()) << "the offers were paid for";
    ConfirmDialog::ins->confirm();
    EXPECT_FALSE(shown(&dialog().gameObject()));
    // Reopening starts at the list again, not at the abandoned offers, yet the price goes on from
    // the three draws already paid.
    open();
    EXPECT_TRUE(shown(dialog().ListShow));
    EXPECT_EQ(dialog().cost->text(), "400");
}

TEST_F(ExSkillDialog, ClosingPaidOffersAsksFirstWithThePaymentAndTheNextPrice) {
    DataManager::jiyi = 1'000;
    open();
    dialog().cancel();
    EXPECT_FALSE(shown(&dialog().gameObject())) << "nothing paid: the list closes at once";
    EXPECT_FALSE(ConfirmDialog::ins->shown());

    open();
    dialog().confirm();
    const auto offers = dialog().skillarray;
    dialog().cancel();
    ASSERT_TRUE(ConfirmDialog::ins->shown());
    EXPECT_EQ(ConfirmDialog::ins->des->text(), dialog().closeText());
    EXPECT_NE(dialog().closeText().find("支付的100记忆碎片不会退还"), std::string::npos);
    EXPECT_NE(dialog().closeText().find("下次抽取需要花费200记忆碎片"), std::string::npos);
    ConfirmDialog::ins->cancel();
    EXPECT_TRUE(shown(dialog().skillShow)) << "取消 keeps the offers";
    EXPECT_EQ(dialog().skillarray, offers);

    // The same paid offers are still open here, so only the setting differs from the cancel above.
    Settings::setConfirmations(false);
    dialog().cancel();
    EXPECT_FALSE(ConfirmDialog::ins->shown());
    EXPECT_FALSE(shown(&dialog().gameObject())) << "switched off, the close acts at once";
    // Only the one draw was charged, 1000 - 100; neither asking nor closing gives anything back or
    // takes more.
    EXPECT_EQ(DataManager::jiyi, 900);
}

TEST_F(ExSkillDialog, TheMemoryBonusLowersTheShownPrice) {
    MemoryBonus::equipAdd.set("获取技能消耗减少", 0.25);
    open();
    EXPECT_EQ(dialog().cost->text(), "80");
}

TEST_F(ExSkillDialog, TheChosenSkillReplacesTheHeldOneAndShowsOnCardAndPanel) {
    DataManager::jiyi = 10'000;
    open();
    dialog().confirm();
    // Refers to the skill itself, not to the slot, so it stays valid when the next draw fills the
    // slots anew.
    const unitskillBase& first = *dialog().skillarray[0];
    dialog().ClickSkill(0);
    UnitDataRuntime& record = *card().runtimedata;
    EXPECT_FALSE(shown(&dialog().gameObject()));
    EXPECT_EQ(record.ExtraSkill, &first);
    // The choice is kept per species, under UnitBaseID, and as the skill's id instead of a
    // pointer, which is the form that can be saved.
    EXPECT_EQ(DataManager::ExtraSkillDic.get(record.UnitBaseID), first.BaseID);
    EXPECT_TRUE(detail().skill3->gameObject().active);
    EXPECT_EQ(detail().skill3->text(), first.getdes(card()));
    EXPECT_EQ(detail().jinhua->text(), "更改额外技能");
    card().refreshUI();
    EXPECT_NE(card().InfoText->text().find("  [" + first.Name + "]"), std::string::npos);
    EXPECT_NE(store.getString("ExtraSkills").find(first.BaseID), std::string::npos);

    open();
    dialog().confirm();
    // The held skill stays in the pool, so this draw may offer it again; the checks below hold in
    // either case.
    const unitskillBase& second = *dialog().skillarray[2];
    dialog().ClickSkill(2);
    EXPECT_EQ(record.ExtraSkill, &second);
    // The second purchase overwrites the entry of the species, so there is still just one.
    EXPECT_EQ(DataManager::ExtraSkillDic.size(), 1u);
    EXPECT_EQ(DataManager::ExtraSkillDic.get(record.UnitBaseID), second.BaseID);
}

// The species holds an extra skill from the moment it is given, and the button offers to change
// it at once, not only from the next opening of the panel.
TEST_F(ExSkillDialog, TheDetailButtonOffersAChangeAsSoonAsASkillIsGiven) {
    DataManager::jiyi = 10'000;
    open();
    EXPECT_EQ(detail().jinhua->text(), "获取额外技能");
    dialog().confirm();
    dialog().ClickSkill(0);
    EXPECT_EQ(detail().jinhua->text(), "更改额外技能");
    // A frame lets the panel refresh itself, which could otherwise put the old caption back.
    game->engine.runFrame(1.0 / 60);
    EXPECT_EQ(detail().jinhua->text(), "更改额外技能") << "the panel's refresh keeps it";
    detail().ShowDetail(card());
    EXPECT_EQ(detail().jinhua->text(), "更改额外技能");
}

TEST_F(ExSkillDialog, APoolOfFewerThanThreeSkillsOffersOnlyWhatItHas) {
    // One skill for three slots: the first is filled and the others stay null with their text
    // hidden.
    SkillManager::ins->usableskilllist = {&skill("niepan")};
    DataManager::jiyi = 1000;
    open();
    dialog().confirm();
    EXPECT_EQ(dialog().skillarray[0], &skill("niepan"));
    EXPECT_EQ(dialog().skillarray[1], nullptr);
    EXPECT_FALSE(shown(&dialog().skilltextarray[1]->gameObject()));
    dialog().ClickSkill(1);
    EXPECT_EQ(card().runtimedata->ExtraSkill, nullptr) << "an empty offer gives nothing";
}

}  // namespace
}  // namespace slime
