#include "units/UnitDetail.h"

#include <string>

#include "platform/audio/SoundBoard.h"
#include "platform/engine/GameObject.h"
#include "platform/text/TextFormat.h"
#include "state/DataManager.h"
#include "state/MemoryBonus.h"
#include "state/StaticStr.h"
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

GameObject* ancestor(const GameObject& object, int levels) {
    GameObject* current = object.parent();
    for (int i = 1; i < levels && current != nullptr; ++i) current = current->parent();
    return current;
}

}  // namespace

void UnitDetail::frame(float dt) {
    (void)dt;
    if (CurUnit != nullptr) refreshallui();
}

void UnitDetail::ShowDetail(ScrollControl& card) {
    if (scroll != nullptr) scroll->setVerticalPosition(1);
    CurUnit = &card;
    showExtraState(card.runtimedata != nullptr && card.runtimedata->ExtraSkillExist);
    x1 = getcost();
    refreshallui();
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
    showExtraState(true);
    refreshExtraui();
}

BigInteger UnitDetail::getcost() const {
    if (CurUnit == nullptr || CurUnit->runtimedata == nullptr) return {};
    return costOf(*CurUnit->runtimedata);
}

BigInteger UnitDetail::costOf(const UnitDataRuntime& record) {
    if (record.levelcost.empty()) return {};
    const BigInteger& base = record.levelcost.front();
    const double* reduction = DataManager::LvUpDec.find(record.UnitBaseID);
    if (reduction == nullptr) return base;
    const double r = *reduction * (1 + MemoryBonus::getAdd(StaticStr::wholerebornadd));
    return BigInteger::fromDouble(base.toDouble() / (r + 1));
}

void UnitDetail::click1() { levelUp(true); }

void UnitDetail::click2() { levelUp(false); }

void UnitDetail::levelUp(bool isatk) {
    if (CurUnit == nullptr || CurUnit->runtimedata == nullptr) return;
    // The buttons follow the experience only once a frame; a spend in between must not
    // take the experience below zero.
    if (DataManager::Exp < x1) return;
    CurUnit->runtimedata->levelup(isatk, x1);
    SoundBoard::current().play(Sound::levelup);
    CurUnit->refreshUI();
    x1 = getcost();
    refreshallui();
}

void UnitDetail::refreshallui() {
    if (CurUnit == nullptr || CurUnit->runtimedata == nullptr) return;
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
    const UnitDataRuntime& record = *CurUnit->runtimedata;
    const bool affordable = DataManager::Exp >= x1;
    const bool wasUsable = btn1 != nullptr && btn1->interactable;
    if (affordable != wasUsable) {
        setUsable(btn1, affordable);
        setUsable(btn2, affordable);
    }
    const char* colour = affordable ? "black" : "red";
    const std::int64_t attackUp = record.atkgrow.empty() ? 0 : record.atkgrow.front();
    const std::int64_t lifeUp = record.lifegrow.empty() ? 0 : record.lifegrow.front();
    const auto caption = [&](Label* label, auto& shown, const char* pattern, std::int32_t level,
                             std::int64_t up) {
        if (label == nullptr) return;
        shown.show(
            *label,
            [&] {
                return formatText(pattern, {level, up, x1, colour});
            },
            level, up, x1, affordable);
    };
    caption(btn1text, btn1Shown_,
            "攻击能力  等级 {0}    下一等级提升{1}\n 花费Exp <color={3}>{2}</color>", record.lv1,
            attackUp);
    caption(btn2text, btn2Shown_,
            "生存能力  等级 {0}    下一等级提升{1}\n 花费Exp <color={3}>{2}</color>", record.lv2,
            lifeUp);
}

}  // namespace slime
