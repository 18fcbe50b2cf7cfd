/*
 * Places the research row under the pressed species entry and turns a chosen research into an
 * offer in the information box. onclickunit records the entry in curunit, and click reads that
 * species' record through the roster. After a purchase the offer calls click again, which shows
 * the new level and price.
 */
#include "progression/DNAView.h"

#include "battle/BattleManager.h"
#include "platform/engine/GameObject.h"
#include "progression/DNAInfo.h"
#include "progression/DNAPanel.h"
#include "progression/DNAUnit.h"
#include "state/DNADataM.h"
#include "units/ScrollControl.h"
#include "units/UnitDataRuntime.h"
#include "units/UnitDataStatic.h"

namespace slime {

// Static, so it could outlast the entry it points to; create and destroyed both reset it.
DNAUnit* DNAView::curunit = nullptr;
Dictionary<std::string, std::string> DNAView::strdes;

void DNAView::create() {
    curunit = nullptr;
    strdes.set("伤害衰减",
               "伤害衰减减少,减少攻击时的最终伤害衰减，每级1%，计算公式reduce（终）=reduce/"
               "(1+x(1-reduce)，其中reduce为原总衰减比例");
    strdes.set("伤害抵抗",
               "伤害抵抗增加,减少被攻击时种群的最终损失，每级增加量为1%，计算公式reduce（终）="
               "reduce/(1+x(1-reduce))，其中reduce为原损失所占种群比例");
    strdes.set("种群孵化", "孵化对应史莱姆的产量增加，每级1%");
    strdes.set("攻速惩罚",
               "增加生存能力等级对攻速惩罚的减少量，每级提高1%，具体公式较为复杂，暂不列举");
}

void DNAView::destroyed() { curunit = nullptr; }

void DNAView::onclickunit(DNAUnit& unit) {
    curunit = &unit;
    GameObject& row = gameObject();
    row.setActive(true);
    const int s = unit.gameObject().siblingIndex();
    const int c = row.siblingIndex();
    // Moving the row takes it out of its old place first. With the entry at 2 and the row at 5,
    // the row goes to 3; with the entry at 5 and the row at 2, the entry slides to 4 and the row
    // takes 5.
    row.setSiblingIndex(s < c ? s + 1 : s);
}

void DNAView::firstclick(const std::string& s) {
    if (const int* id = DNADataM::strids.find(s)) click(s, *id);
}

void DNAView::click(const std::string& btnstr, int id) {
    const DNAData* record = currentRecord();
    DNAPanel* panel = DNAPanel::dnap;
    if (record == nullptr || panel == nullptr || id < 0 || id >= DNAResearch::count) return;
    const auto index = static_cast<std::size_t>(id);
    panel->dnainfo->offer(
        btnstr, strdes.get(btnstr, ""), record->intparams[index],
        [index] {
            // Looked up again at the press, because the card may have gone since the offer;
            // returning false then prevents the charge.
            DNAData* now = currentRecord();
            if (now == nullptr) return false;
            ++now->intparams[index];
            return true;
        },
        [this, btnstr, id] { click(btnstr, id); });
}

DNAData* DNAView::currentRecord() {
    if (curunit == nullptr || curunit->uds == nullptr) return nullptr;
    ScrollControl* const* card = BattleManager::battleunitsdic.find(curunit->uds->BaseID);
    if (card == nullptr || (*card)->runtimedata == nullptr) return nullptr;
    // The pointer is borrowed from the card's runtime data, so use it at once and do not keep it.
    return (*card)->runtimedata->dnadata.get();
}

}  // namespace slime
