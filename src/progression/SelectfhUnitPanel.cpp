/*
 * Fills the species picker from the battle roster and hides it again. refresh() reuses the items
 * of earlier openings, and close() hides them together with the picker.
 */
#include "progression/SelectfhUnitPanel.h"

#include "battle/BattleManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ScrollView.h"
#include "progression/SelectFuhuaObect.h"

namespace slime {

void SelectfhUnitPanel::refresh() {
    if (BattleManager::ins == nullptr) return;
    const auto& roster = BattleManager::ins->BattleUnits;
    // Adds only the missing items: with five made and a roster of seven, two more are copied.
    while (selectlist.size() < roster.size()) {
        GameObject& copy = instantiate(*itemTemplate, *content);
        copy.localScale = {1, 1};
        selectlist.push_back(copy.getComponent<SelectFuhuaObect>());
    }
    for (std::size_t i = 0; i < roster.size(); ++i) selectlist[i]->show(*roster[i]);
    if (view != nullptr) view->setVerticalPosition(1);
}

void SelectfhUnitPanel::selectover() {
    for (SelectFuhuaObect* item : selectlist) item->gameObject().setActive(false);
}

void SelectfhUnitPanel::close() {
    selectover();
    gameObject().setActive(false);
}

}  // namespace slime
