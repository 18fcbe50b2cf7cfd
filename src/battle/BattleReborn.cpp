// The reborn side of the battle manager: the reward of a reborn and the reset of the run.
#include <algorithm>
#include <cstdint>

#include "battle/BattleManager.h"
#include "battle/BossDataRuntime.h"
#include "battle/BossObject.h"
#include "platform/engine/GameObject.h"
#include "platform/numbers/SaturatingMath.h"
#include "platform/ui/ScrollView.h"
#include "state/DataManager.h"
#include "state/MemoryBonus.h"
#include "state/StaticStr.h"
#include "units/ScrollControl.h"
#include "units/SkillManager.h"
#include "units/UnitDataRuntime.h"
#include "units/UnitDataStatic.h"
#include "units/UnitDetail.h"

namespace slime {

namespace {

// h × (lv × lv / 1000) × (h × lv / 2000 + 1) + 5 × lv, each division truncated. The square
// is taken in 64 bits: in 32 bits it would wrap from level 46,341 on and turn the reward
// negative, while below that both give the same figure.
std::int64_t speciesPoints(std::int32_t lv, std::int64_t h) {
    const std::int64_t level = lv;
    const std::int64_t q = level * level / 1000;
    const std::int64_t r = multiplySaturated(h, level) / 2000;
    const std::int64_t growth = multiplySaturated(multiplySaturated(h, q), addSaturated(r, 1));
    return addSaturated(growth, 5 * level);
}

}  // namespace

std::int64_t BattleManager::GetAllDnaPotion() {
    if (ins == nullptr) return 0;
    std::int64_t s = 0;
    for (const ScrollControl* card : ins->BattleUnits) {
        const UnitDataRuntime* record = card->runtimedata;
        if (record == nullptr || record->unitbase == nullptr) continue;
        s = addSaturated(s, speciesPoints(record->lv(), record->unitbase->levelhard));
    }
    const double bonus = MemoryBonus::getAdd(StaticStr::dnagetadd);
    return addSaturated(s, truncateSaturated(bonus * static_cast<double>(s)));
}

void BattleManager::Reborn() {
    if (ins != nullptr) ins->restartRun();
}

void BattleManager::restartRun() {
    if (DetailPanel != nullptr) {
        if (GameObject* frame = DetailPanel->detailFrame()) frame->setActive(false);
    }
    discardCards();
    if (view != nullptr) view->scrolling = true;
    boss->initfrom(BossDataRuntime(*DataManager::mgr->bossdatas.front()));
    testmake(*udslist.front());
    if (DetailPanel != nullptr) {
        if (GameObject* row = DetailPanel->detailRow()) {
            row->setSiblingIndex(static_cast<int>(UnitsPanel->children().size()) - 1);
        }
    }
}

void BattleManager::discardCards() {
    // The records outlive their cards until every card is gone, so nothing a card does while
    // it is destroyed can reach a freed record.
    const auto records = std::move(team.udrs);
    team.udrs.clear();
    // A record kept aside would bring its levels back with a later version of the data.
    team.setAside.clear();
    for (ScrollControl* card : BattleUnits) card->gameObject().destroy();
    BattleUnits.clear();
    NearUnits.clear();
    FarUnits.clear();
    battleunitsdic.clear();
    unitlists.clear();
    clickevent = Event<>();
    if (DetailPanel != nullptr) DetailPanel->CurUnit = nullptr;
    SkillManager::curskillget.unit = nullptr;
}

}  // namespace slime
