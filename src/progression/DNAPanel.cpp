/*
 * Builds the species list once in setUp() and brings it up to date on opening and after a reborn.
 * Selecting a top research sends its level and text to the information box, with callbacks that
 * raise the level and select it again. create() must have run first, because it checks the linked
 * parts that the other methods use unchecked.
 */
#include "progression/DNAPanel.h"

#include <stdexcept>

#include "platform/engine/GameObject.h"
#include "progression/DNAInfo.h"
#include "progression/DNAUnit.h"
#include "progression/DNAView.h"
#include "state/DataManager.h"

namespace slime {

DNAPanel* DNAPanel::dnap = nullptr;

void DNAPanel::create() {
    if (dnainfo == nullptr || dnaview == nullptr || unitTemplate == nullptr ||
        unitparent == nullptr) {
        throw std::logic_error(
            "the gene panel needs its information box, research row, entry template and list");
    }
    dnap = this;
    strdes.set("经验获取", "每级提升经验获取1%");
    strdes.set("金币掉落", "每级提升金币掉落1%");
}

void DNAPanel::setUp() {
    if (DataManager::mgr != nullptr) {
        for (const UnitDataStatic* species : DataManager::mgr->udss) {
            GameObject& copy = instantiate(*unitTemplate, *unitparent);
            copy.localScale = {1, 1};
            copy.setActive(true);
            DNAUnit& entry = *copy.getComponent<DNAUnit>();
            entry.Refresh(*species);
            units.push_back(&entry);
        }
    }
    // Runs after the copies are added, so that the row ends up behind them.
    closeRowAndBox();
}

void DNAPanel::destroyed() {
    // A panel created later may already have taken the pointer, which must then stay.
    if (dnap == this) dnap = nullptr;
}

void DNAPanel::onOpen() {
    closeRowAndBox();
    onReborn();
}

void DNAPanel::onReborn() {
    for (DNAUnit* entry : units) entry->Refresh();
}

void DNAPanel::onclickTop(const std::string& btnstr) {
    dnainfo->offer(
        btnstr, strdes.get(btnstr, ""), DataManager::intdic.get(btnstr, 0),
        [btnstr] {
            // These levels sit in a plain dictionary rather than a species record, so there is
            // always something to raise.
            ++DataManager::intdic[btnstr];
            return true;
        },
        [this, btnstr] { onclickTop(btnstr); });
}

void DNAPanel::closeRowAndBox() {
    GameObject& row = dnaview->gameObject();
    row.setActive(false);
    // The count includes the row itself: among 6 children the last index is 5.
    row.setSiblingIndex(static_cast<int>(row.parent()->children().size()) - 1);
    dnainfo->clear();
}

}  // namespace slime
