/*
 * Runs the panel that shows one card's skills and sells its level-ups. ShowDetail selects the
 * card; frame, the clicks and chooseBulk then act on it. A tap or a hold leads to levelUp, which
 * asks offer for the number of levels and the price, applies them to the record one by one and
 * repaints. The captions and the buttons' state come from the same offer, so what is shown and
 * what is charged follow one calculation. The chosen bulk is static and therefore outlasts a
 * change of card.
 */
#include "units/UnitDetail.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/audio/SoundBoard.h"
#include "platform/engine/GameObject.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Image.h"
#include "state/DataManager.h"
#include "units/ExtraSkillDialog.h"
#include "units/ScrollControl.h"
#include "units/UnitDataRuntime.h"
#include "units/UnitDataStatic.h"
#include "units/unitskillBase.h"

namespace slime {

namespace {

// A species without one of its skills shows nothing in that skill's place.
std::string describe(const unitskillBase* skill, const ScrollControl& card) {
    return skill != nullptr ? skill->getdes(card) : std::string();
}

void setText(Label* label, std::string text) {
    if (label != nullptr) label->showText(std::move(text));
}

void setUsable(Button* button, bool usable) {
    if (button != nullptr) button->interactable = usable;
}

// One level is the parent itself; the result is null when the hierarchy ends before `levels`
// steps.
GameObject* ancestor(const GameObject& object, int levels) {
    GameObject* current = object.parent();
    for (int i = 1; i < levels && current != nullptr; ++i) current = current->parent();
    return current;
}

bool held(const Button* button) { return button != nullptr && button->pressed(); }

// The levels a fixed choice buys.
std::int64_t levelsOf(UnitDetail::Bulk choice) {
    // Bulk::most would fall to the default as well, but offer() handles it before calling this.
    switch (choice) {
        case UnitDetail::Bulk::ten:
            return 10;
        case UnitDetail::Bulk::hundred:
            return 100;
        default:
            return 1;
    }
}

}  // namespace

UnitDetail::Bulk UnitDetail::bulk_ = UnitDetail::Bulk::one;

void UnitDetail::frame(float dt) {
    if (CurUnit == nullptr) return;
    if (hold1_.due(held(btn1), dt)) levelUp(true);
    if (hold2_.due(held(btn2), dt)) levelUp(false);
    // Repaints without any tap too, because the experience can change outside this panel.
    refreshallui();
}

void UnitDetail::ShowDetail(ScrollControl& card) {
    if (scroll != nullptr) scroll->setVerticalPosition(1);
    // Only the address is kept, so the card has to stay alive as long as it is selected.
    CurUnit = &card;
    // A hold of the last card's buttons ended while the panel was away.
    hold1_ = {};
    hold2_ = {};
    // Has to come before refreshallui, which passes over the extra skill while its label is
    // inactive.
    showExtraState(card.runtimedata != nullptr && card.runtimedata->ExtraSkillExist);
    showBulkChoice();
    refreshallui();
}

void UnitDetail::chooseBulk(Bulk choice) {
    bulk_ = choice;
    showBulkChoice();
    refreshbuttontext();
}

void UnitDetail::showBulkChoice() {
    // bulks and bulkButtons run in parallel: the button at an index stands for the choice at the
    // same index.
    for (std::size_t i = 0; i < bulks.size(); ++i) {
        if (bulkButtons[i] == nullptr) continue;
        if (auto* face = bulkButtons[i]->gameObject().getComponent<Image>()) {
            face->tint = bulks[i] == bulk_ ? chosenTint : otherTint;
        }
    }
}

GameObject* UnitDetail::detailFrame() const { return ancestor(gameObject(), 2); }

GameObject* UnitDetail::detailRow() const { return ancestor(gameObject(), 3); }

void UnitDetail::showExtraState(bool hasExtra) {
    setText(jinhua, hasExtra ? "更改额外技能" : "获取额外技能");
    if (skill3 != nullptr) skill3->gameObject().setActive(hasExtra);
}

void UnitDetail::GetExtraSkill() {
    if (skillget != nullptr && CurUnit != nullptr) skillget->firstshow(*CurUnit);
}

void UnitDetail::showExtraSkill() {
    // Activates the label first; otherwise refreshExtraui would return without writing the new
    // skill.
    showExtraState(true);
    refreshExtraui();
}

BigInteger UnitDetail::getcost() const {
    if (CurUnit == nullptr || CurUnit->runtimedata == nullptr) return {};
    return costOf(*CurUnit->runtimedata);
}

// The front of levelcost belongs to the next level-up; LevelUpPrices turns it into the price
// actually charged.
BigInteger UnitDetail::costOf(const UnitDataRuntime& record) {
    if (record.levelcost.empty()) return {};
    return LevelUpPrices::priceOf(record, record.levelcost.front());
}

void UnitDetail::click1() {
    // A click that the hold claims buys nothing here, so a press already served by frame is not
    // charged again.
    if (!hold1_.swallowsClick()) levelUp(true);
}

void UnitDetail::click2() {
    if (!hold2_.swallowsClick()) levelUp(false);
}

UnitDetail::Offer UnitDetail::offer() {
    if (CurUnit == nullptr || CurUnit->runtimedata == nullptr) return {};
    const UnitDataRuntime& record = *CurUnit->runtimedata;
    // At the top level (or without a definition) a tap still offers one level, which the
    // record refuses, as a single tap always did.
    const std::int64_t left =
        record.unitbase != nullptr ? std::numeric_limits<std::int32_t>::max() - record.lv() : 0;
    // Near the top the room cuts the choice down: at total level 2147483640 there are 7 levels
    // left, so the choice of a hundred offers 7.
    const std::int64_t room = std::max<std::int64_t>(left, 1);
    Offer now;
    if (bulk_ == Bulk::most) {
        // Three limits apply at once: the experience, the levels left and maxPerTap.
        const std::int64_t paid =
            prices_.affordable(record, DataManager::Exp, std::min(room, LevelUpPrices::maxPerTap));
        // When not even one level can be paid, the offer still names one, so the caption shows its
        // price in red while `affordable` stays false.
        now.levels = std::max<std::int64_t>(paid, 1);
    } else {
        now.levels = std::min(room, levelsOf(bulk_));
    }
    now.price = prices_.total(record, now.levels);
    now.affordable = prices_.pays(record, now.levels, DataManager::Exp);
    return now;
}

void UnitDetail::levelUp(bool isatk) {
    if (CurUnit == nullptr || CurUnit->runtimedata == nullptr) return;
    // The buttons follow the experience only once a frame; a spend in between must not
    // take the experience below zero.
    const Offer now = offer();
    if (!now.affordable) return;
    UnitDataRuntime& record = *CurUnit->runtimedata;
    // Exactly the single level-ups, each with its own price and its own OnLvUp.
    for (std::int64_t i = 0; i < now.levels; ++i) {
        // Read anew in each round, because levelup moves the window and a new cost stands at its
        // front.
        const BigInteger price = costOf(record);
        // Stops if the experience no longer covers the next price; the levels bought so far stay.
        if (DataManager::Exp < price) break;
        record.levelup(isatk, price);
    }
    // One sound a tap, however many levels it bought.
    SoundBoard::current().play(Sound::levelup);
    CurUnit->refreshUI();
    refreshallui();
}

void UnitDetail::refreshallui() {
    if (CurUnit == nullptr || CurUnit->runtimedata == nullptr) return;
    // Without a definition both skills are null, which showSkill writes as empty text.
    const UnitDataStatic* definition = CurUnit->runtimedata->unitbase;
    showSkill(skill1, skill1Shown_, definition != nullptr ? definition->skill1 : nullptr);
    showSkill(skill2, skill2Shown_, definition != nullptr ? definition->skill2 : nullptr);
    refreshExtraui();
    refreshbuttontext();
}

void UnitDetail::refreshExtraui() {
    if (skill3 == nullptr || !skill3->gameObject().active) return;
    if (CurUnit == nullptr || CurUnit->runtimedata == nullptr) return;
    showSkill(skill3, skill3Shown_, CurUnit->runtimedata->ExtraSkill);
}

// Reads CurUnit without a check, so callers must have made sure that a card is selected. The skill
// and its desInput value are the inputs the text is remembered by; a null skill has no desInput to
// ask and passes 0.
void UnitDetail::showSkill(Label* label, ShownInputs<const unitskillBase*, std::int64_t>& shown,
                           const unitskillBase* skill) {
    if (label == nullptr) return;
    const ScrollControl& card = *CurUnit;
    shown.show(
        *label, [&] { return describe(skill, card); }, skill,
        skill != nullptr ? skill->desInput(card) : 0);
}

void UnitDetail::refreshbuttontext() {
    if (CurUnit == nullptr || CurUnit->runtimedata == nullptr) return;
    offer_ = offer();
    const UnitDataRuntime& record = *CurUnit->runtimedata;
    const bool affordable = offer_.affordable;
    const bool wasUsable = btn1 != nullptr && btn1->interactable;
    // Attack and survival cost the same, so one test serves both buttons, and they are touched
    // only when the answer changes.
    if (affordable != wasUsable) {
        setUsable(btn1, affordable);
        setUsable(btn2, affordable);
    }
    const char* colour = affordable ? "black" : "red";
    // The increase of the next single level, even when a tap buys more.
    const std::int64_t attackUp = record.atkgrow.empty() ? 0 : record.atkgrow.front();
    const std::int64_t lifeUp = record.lifegrow.empty() ? 0 : record.lifegrow.front();
    // One level a tap keeps the caption as it always read; more name how many.
    const char* price = bulk_ == Bulk::one ? "\n 花费Exp <color={3}>{2}</color>"
                                           : "\n 升{4}级  花费Exp <color={3}>{2}</color>";
    // The values fill {0} to {4} in the order given: level 3, increase 12 and an affordable price
    // of 500 read "等级 3", "下一等级提升12" and 500 in black. bulk_ is an input beside the number of
    // levels because Bulk::most can also come to one level, yet uses the other wording.
    const auto caption = [&](Label* label, CaptionInputs& shown, const char* ability,
                             std::int32_t level, std::int64_t up) {
        if (label == nullptr) return;
        shown.show(
            *label,
            [&] {
                return formatText(std::string(ability) + "  等级 {0}    下一等级提升{1}" + price,
                                  {level, up, offer_.price, colour, offer_.levels});
            },
            level, up, offer_.price, affordable, offer_.levels, bulk_);
    };
    caption(btn1text, btn1Shown_, "攻击能力", record.lv1, attackUp);
    caption(btn2text, btn2Shown_, "生存能力", record.lv2, lifeUp);
}

}  // namespace slime
