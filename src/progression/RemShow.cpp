/*
 * Shows one memory as a title and a pooled row for each entry. show first returns the rows of the
 * previous memory, so it can be called repeatedly without Clear in between.
 */
#include "progression/RemShow.h"

#include "battle/ObjectPool.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ScrollView.h"
#include "progression/CitiaoShow.h"
#include "progression/RemIns.h"

namespace slime {

void RemShow::show(const RemIns& unit) {
    ClearOnShow();
    showing = true;
    if (title != nullptr) {
        title->gameObject().setActive(true);
        title->showText(unit.data->name);
    }
    for (const Citiao& entry : unit.data->datas) {
        CitiaoShow& row = ObjectPool::GetObject<CitiaoShow>();
        if (ctparent != nullptr) row.gameObject().setParent(*ctparent);
        row.setct(entry);
        citiao.push_back(&row);
    }
    // Position 1 is the top of the list.
    if (rowsView != nullptr) rowsView->setVerticalPosition(1);
}

void RemShow::ClearOnShow() {
    for (CitiaoShow* row : citiao) {
        row->gameObject().setActive(false);
        ObjectPool::Add(*row);
    }
    citiao.clear();
}

void RemShow::Clear() {
    ClearOnShow();
    if (title != nullptr) title->gameObject().setActive(false);
    showing = false;
}

void RemShow::Refresh() {
    // Only the existing rows are refreshed; a change in the number of entries needs show.
    for (CitiaoShow* row : citiao) row->Refresh();
}

}  // namespace slime
