/*
 * Sells one card an extra skill through paid draws. Opening stores the card, sets up the shared
 * skill pool and prices the first draw. Both pay buttons go through one payment step and one
 * follow-up that counts the draw, reprices the next, fills the offer slots and saves. Taking an
 * offer swaps it for the skill the card holds and closes the dialog. The pool, the fragments and
 * the draw counter are static state outside the dialog, so firstshow has to run before a draw.
 */
#include "skills/ExSkill.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "battle/BattleManager.h"
#include "platform/engine/GameObject.h"
#include "platform/text/TextFormat.h"
#include "state/DataManager.h"
#include "state/MemoryBonus.h"
#include "state/StaticStr.h"
#include "ui/ConfirmDialog.h"
#include "ui/PanelControl.h"
#include "units/ScrollControl.h"
#include "units/SkillManager.h"
#include "units/UnitDataRuntime.h"
#include "units/UnitDetail.h"
#include "units/unitskillBase.h"

namespace slime {

namespace {

constexpr std::int32_t basePrice = 100;

// A label lays a new text out as it is set, so the new width shows at once. The fragments
// change only through this dialog's own payments while it is open, each followed by a price.
void showPrice(Label* label, Button* pay, std::int32_t price) {
    if (label != nullptr) label->showText(formatText("{0:N0}", {price}));
    if (pay != nullptr) pay->interactable = DataManager::jiyi >= price;
}

// The name alone would leave the choice blind: an offer shows the name large and, below it,
// the description the card would show (which opens with the name).
std::string offerText(const unitskillBase& skill, const ScrollControl& card) {
    std::string des = skill.getdes(card);
    const std::string head = skill.Name + ":\n";
    // Only a description that starts with the name loses that head; another is kept whole.
    if (des.rfind(head, 0) == 0) des.erase(0, head.size());
    return formatText("<b>{0}</b>\n<size=22>{1}</size>", {skill.Name, des});
}

}  // namespace

std::int32_t ExSkill::price(std::int32_t draws, double reduction) {
    // 64-bit, saturated: the 32-bit base wraps after about 21 million draws.
    const std::int64_t base = std::clamp<std::int64_t>(std::int64_t{draws} * basePrice + basePrice,
                                                       std::numeric_limits<std::int32_t>::min(),
                                                       std::numeric_limits<std::int32_t>::max());
    // One earlier draw with a reduction of 0.5 gives 200 / 1.5 = 133.33, so the price is 133.
    const double reduced = std::trunc(static_cast<double>(base) / (reduction + 1));
    // Written as a negation so that NaN, from 0 / 0 at a reduction of -1, also ends as 0.
    if (!(reduced > 0)) return 0;
    return static_cast<std::int32_t>(
        std::min(reduced, static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

void ExSkill::setShown(bool shown) {
    GameObject* dialog = gameObject().parent();
    (dialog != nullptr ? *dialog : gameObject()).setActive(shown);
}

void ExSkill::firstshow(ScrollControl& sc) {
    unit = &sc;
    setShown(true);
    if (ListShow != nullptr) ListShow->setActive(true);
    if (skillShow != nullptr) skillShow->setActive(false);
    // Has to come before the pool is read below; later draws take their offers from the same pool.
    SkillManager::setskillget(sc);
    std::string list = "可获取或更换的技能：";
    const auto& pool = SkillManager::curskillget.usableskills;
    for (std::size_t i = 0; i < pool.size(); ++i) list += (i == 0 ? "" : "、") + pool[i]->Name;
    if (usableskills != nullptr) usableskills->showText(std::move(list));
    costnum =
        price(DataManager::ExtraSkillGetTimes, MemoryBonus::getAdd(StaticStr::skillgetreduce));
    showPrice(cost, drawButton, costnum);
}

bool ExSkill::payAndDraw() {
    if (DataManager::jiyi < costnum) {
        PanelControl::refuse("记忆碎片不足");
        return false;
    }
    DataManager::jiyi -= costnum;
    // Kept apart because drawPaid overwrites costnum with the next price, and closeText names both
    // amounts.
    paid_ = costnum;
    return true;
}

void ExSkill::drawPaid() {
    // Counted before pricing: with no reduction, the first draw costs 100 and the button then
    // shows 200.
    DataManager::ExtraSkillGetTimes += 1;
    costnum =
        price(DataManager::ExtraSkillGetTimes, MemoryBonus::getAdd(StaticStr::skillgetreduce));
    showPrice(ReCost, redrawButton, costnum);
    showSkills();
    // The payment is kept even when the game ends before an offer is taken.
    if (DataManager::mgr != nullptr) DataManager::mgr->SaveData();
}

void ExSkill::confirm() {
    if (!payAndDraw()) return;
    // The views switch only after payment, since cancel takes a visible draw view to mean that
    // paid offers are waiting.
    if (ListShow != nullptr) ListShow->setActive(false);
    if (skillShow != nullptr) skillShow->setActive(true);
    drawPaid();
}

void ExSkill::Reshow() {
    if (payAndDraw()) drawPaid();
}

void ExSkill::showSkills() {
    const auto offers =
        SkillManager::curskillget.getskills(static_cast<std::int32_t>(skillarray.size()));
    for (std::size_t i = 0; i < skillarray.size(); ++i) {
        // Slots beyond the offers are nulled, so an offer of the previous draw cannot still be
        // taken; ClickSkill ignores a null slot.
        skillarray[i] = i < offers.size() ? offers[i] : nullptr;
        Label* caption = skilltextarray[i];
        if (caption == nullptr) continue;
        // A pool of fewer than three skills leaves the remaining buttons out.
        GameObject* button = caption->gameObject().parent();
        if (button != nullptr) button->setActive(skillarray[i] != nullptr);
        if (skillarray[i] != nullptr && unit != nullptr) {
            caption->showText(offerText(*skillarray[i], *unit));
        }
    }
}

void ExSkill::ClickSkill(std::int32_t id) {
    if (id < 0 || static_cast<std::size_t>(id) >= skillarray.size()) return;
    if (const unitskillBase* skill = skillarray[static_cast<std::size_t>(id)]) AddSkill(*skill);
}

void ExSkill::cancel() {
    if (skillShow == nullptr || !skillShow->activeInHierarchy()) {
        setShown(false);
        return;
    }
    ConfirmDialog::ask("放弃抽到的技能", closeText(), [this] { setShown(false); });
}

// Names the latest payment, not the sum: after draws at 100 and 200 it says 200 paid and 300 for
// the next.
std::string ExSkill::closeText() const {
    return formatText(
        "关闭后，这次抽到的技能都不能再选择，支付的{0:N0}记忆碎片不会退还。\n\n下次抽取需要花费{1:"
        "N0}"
        "记忆碎片。",
        {paid_, costnum});
}

void ExSkill::AddSkill(const unitskillBase& skill) {
    if (unit == nullptr || unit->runtimedata == nullptr) return;
    UnitDataRuntime& record = *unit->runtimedata;
    // The old skill leaves before the new one is added. In the other order, taking the skill
    // already held would end with its handlers removed.
    if (record.ExtraSkillExist && record.ExtraSkill != nullptr) record.ExtraSkill->onleave(*unit);
    DataManager::ExtraSkillDic.set(record.UnitBaseID, skill.BaseID);
    skill.onAddTo(*unit);
    record.ExtraSkillExist = true;
    // Stores the address, so the skill object must outlive its place in this record.
    record.ExtraSkill = &skill;
    if (DataManager::mgr != nullptr) DataManager::mgr->SaveData();
    setShown(false);
    if (BattleManager::ins != nullptr && BattleManager::ins->DetailPanel != nullptr)
        BattleManager::ins->DetailPanel->showExtraSkill();
}

}  // namespace slime
