#include "scenes/PanelReporters.h"

#include <algorithm>

#include "battle/BattleManager.h"
#include "battle/BossDataStatic.h"
#include "platform/driver/StateReport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NodePath.h"
#include "progression/DNAInfo.h"
#include "progression/DNAPanel.h"
#include "progression/DNAUnit.h"
#include "progression/DNAView.h"
#include "progression/FuhuaRoom.h"
#include "progression/RemIns.h"
#include "progression/RemManager.h"
#include "progression/SelectFuhuaObect.h"
#include "progression/SelectRoomPanel.h"
#include "progression/SelectfhUnitPanel.h"
#include "skills/ExSkill.h"
#include "state/DNADataM.h"
#include "state/DataManager.h"
#include "state/MemoryBonus.h"
#include "state/StaticStr.h"
#include "units/ScrollControl.h"
#include "units/UnitDataRuntime.h"
#include "units/UnitDataStatic.h"
#include "units/UnitDetail.h"

namespace slime {

namespace {

JsonValue pathOf(NodePaths& paths, const GameObject* node) {
    return node != nullptr ? JsonValue::string(paths.of(*node)) : JsonValue();
}

JsonValue price(const std::optional<std::int64_t>& asked) {
    return asked ? JsonValue::number(*asked) : JsonValue();
}

// The highest level any research has now.
std::int32_t highestResearch() {
    std::int32_t highest = 0;
    for (const auto& [name, level] : DataManager::intdic) {
        (void)name;
        highest = std::max(highest, level);
    }
    for (const auto& [species, record] : DNADataM::datas) {
        (void)species;
        for (const std::int32_t level : record->intparams) highest = std::max(highest, level);
    }
    return highest;
}

// The price of each research level in order, the first level's first, up to the next level of
// the highest research (the table runs to thousands of levels no one reaches).
JsonValue researchCosts() {
    JsonValue list = JsonValue::array();
    const std::int32_t last = highestResearch();
    list.reserve(static_cast<std::size_t>(last) + 1);
    for (std::int32_t level = 0; level <= last; ++level) {
        const auto cost = DNAInfo::getcost(level);
        if (!cost) break;
        list.push_back(JsonValue::number(*cost));
    }
    return list;
}

JsonValue geneEntry(NodePaths& paths, const DNAUnit& unit, const GameObject& row) {
    const GameObject& entry = unit.thisbtn ? unit.thisbtn->gameObject() : unit.gameObject();
    return JsonValue::object({
        {"UnitBaseID", JsonValue::string(unit.uds->BaseID)},
        {"entry", pathOf(paths, &entry)},
        {"breed", pathOf(paths, unit.guyong ? &unit.guyong->gameObject() : nullptr)},
        {"price", JsonValue::number(unit.uds->buycost)},
        // The research row shows this species' researches (it opens below its entry).
        {"rowOpen", JsonValue::boolean(DNAView::curunit == &unit && row.activeInHierarchy())},
    });
}

// The gene panel: the species entries, the research row's buttons with the research each
// levels, and the level-up button.
JsonValue genePanel() {
    NodePaths paths;
    const DNAPanel* panel = DNAPanel::dnap;
    if (panel == nullptr || panel->dnaview == nullptr || panel->dnainfo == nullptr) return {};
    const GameObject& row = panel->dnaview->gameObject();
    JsonValue entries = JsonValue::array();
    entries.reserve(panel->units.size());
    for (const DNAUnit* unit : panel->units) {
        if (unit->uds != nullptr) entries.push_back(geneEntry(paths, *unit, row));
    }
    JsonValue researches = JsonValue::array();
    for (const Button* button : panel->dnaview->btns) {
        const auto* label = button->gameObject().getComponentInChildren<Label>();
        const int* slot = label != nullptr ? DNADataM::strids.find(label->plainText()) : nullptr;
        if (slot == nullptr || *slot < 0 || *slot >= DNAResearch::count) continue;
        researches.push_back(JsonValue::object({
            {"path", pathOf(paths, &button->gameObject())},
            {"slot", JsonValue::number(std::int64_t{*slot})},
        }));
    }
    const Button* levelUp = panel->dnainfo->leveupbtn;
    return JsonValue::object({
        {"entries", std::move(entries)},
        {"row", std::move(researches)},
        {"levelUp", pathOf(paths, levelUp != nullptr ? &levelUp->gameObject() : nullptr)},
    });
}

// The cards' level-up prices and the level-up panel: whether it is open and below which card.
JsonValue levelUps() {
    NodePaths paths;
    const BattleManager* battle = BattleManager::ins;
    if (battle == nullptr || battle->DetailPanel == nullptr) return {};
    const UnitDetail& detail = *battle->DetailPanel;
    const GameObject* frame = detail.detailFrame();
    JsonValue cards = JsonValue::array();
    cards.reserve(battle->BattleUnits.size());
    for (const ScrollControl* card : battle->BattleUnits) {
        if (card->runtimedata == nullptr) continue;
        const UnitDataRuntime& record = *card->runtimedata;
        cards.push_back(JsonValue::object({
            {"path", pathOf(paths, &card->gameObject())},
            {"UnitBaseID", JsonValue::string(record.UnitBaseID)},
            {"price", JsonValue::string(UnitDetail::costOf(record).toString())},
            {"extraSkill", JsonValue::boolean(record.ExtraSkillExist)},
        }));
    }
    return JsonValue::object({
        {"open", frame != nullptr ? JsonValue::boolean(frame->active) : JsonValue()},
        {"card",
         pathOf(paths, detail.CurUnit != nullptr ? &detail.CurUnit->gameObject() : nullptr)},
        {"panel", pathOf(paths, &detail.gameObject())},
        {"cards", std::move(cards)},
    });
}

// The room slots in list order (the next one to build has no room yet) with their prices,
// and the species the picker offers while a new room waits for one.
JsonValue rooms() {
    NodePaths paths;
    const SelectRoomPanel* panel = SelectRoomPanel::ins;
    if (panel == nullptr || panel->content == nullptr) return {};
    JsonValue slots = JsonValue::array();
    for (const auto& child : panel->content->children()) {
        const auto* slot = child->getComponent<FuhuaRoom>();
        if (slot == nullptr || !child->activeInHierarchy()) continue;
        const bool built = slot->data != nullptr;
        slots.push_back(JsonValue::object({
            {"path", pathOf(paths, child.get())},
            {"built", JsonValue::boolean(built)},
            {"price", price(built ? SelectRoomPanel::upgradePrice(*slot) : panel->buildPrice())},
        }));
    }
    JsonValue picker = JsonValue::array();
    if (panel->unitview != nullptr) {
        for (const SelectFuhuaObect* item : panel->unitview->selectlist) {
            if (item->data != nullptr && item->gameObject().activeInHierarchy()) {
                picker.push_back(pathOf(paths, &item->gameObject()));
            }
        }
    }
    return JsonValue::object({{"slots", std::move(slots)}, {"picker", std::move(picker)}});
}

// The memories panel's grid: each cell's memory id (as in the state's "memories", null for a
// cell that holds none) and the cell.
JsonValue memoryCells() {
    NodePaths paths;
    JsonValue list = JsonValue::array();
    for (const RemIns* item : RemManager::Objs) {
        list.push_back(JsonValue::object({
            {"id", item->data != nullptr ? JsonValue::number(std::int64_t{item->id}) : JsonValue()},
            {"path", pathOf(paths, &item->gameObject())},
        }));
    }
    return list;
}

JsonValue bosses() {
    JsonValue names = JsonValue::array();
    if (DataManager::mgr == nullptr) return names;
    for (const BossDataStatic* boss : DataManager::mgr->bossdatas) {
        names.push_back(JsonValue::string(boss->Name));
    }
    return names;
}

}  // namespace

void PanelReporters::registerAll() {
    StateReport::addPanelReporter("gene", genePanel);
    StateReport::addPanelReporter("researchCosts", researchCosts);
    StateReport::addPanelReporter("levelUp", levelUps);
    StateReport::addPanelReporter("rooms", rooms);
    StateReport::addPanelReporter("memories", memoryCells);
    // What the reborn page and the extra-skill dialog would show.
    StateReport::addPanelReporter(
        "reborn", [] { return JsonValue::number(BattleManager::GetAllDnaPotion()); });
    StateReport::addPanelReporter("skillDraw", [] {
        return JsonValue::number(std::int64_t{ExSkill::price(
            DataManager::ExtraSkillGetTimes, MemoryBonus::getAdd(StaticStr::skillgetreduce))});
    });
    StateReport::addPanelReporter("bosses", bosses);
}

}  // namespace slime
