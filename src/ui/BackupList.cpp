/*
 * Fills a fixed set of row buttons from a snapshot of the save history and hands a tapped row's
 * backup to the Other panel. open() takes the snapshot that choose() later indexes, so rows and
 * backups stay matched until the next open().
 */
#include "ui/BackupList.h"

#include "platform/engine/GameObject.h"
#include "platform/store/StorageDurability.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "ui/OtherPanel.h"
#include "ui/SaveSummary.h"

namespace slime {

void BackupList::open() {
    const SaveHistory* history = SaveHistory::current();
    shown_ = history != nullptr ? history->generations() : std::vector<SaveHistory::Generation>{};
    if (shown_.size() > rows.size()) shown_.resize(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool listed = i < shown_.size();
        rows[i]->gameObject().setActive(listed);
        if (!listed) continue;
        // A backup without values stays listed but cannot be tapped; choose() checks for them
        // again.
        rows[i]->interactable = shown_[i].values.has_value();
        if (i < captions.size()) captions[i]->showText(SaveSummary::row(shown_[i]));
    }
    if (empty != nullptr) empty->gameObject().setActive(shown_.empty());
    if (evictable != nullptr) evictable->gameObject().setActive(StorageDurability::evictable());
    if (GameObject* dialog = gameObject().parent()) dialog->setActive(true);
}

void BackupList::close() {
    if (GameObject* dialog = gameObject().parent()) dialog->setActive(false);
}

void BackupList::choose(std::size_t index) {
    if (index >= shown_.size() || !shown_[index].values) return;
    // A copy, independent of shown_, which another open() would replace.
    const SaveHistory::Generation chosen = shown_[index];
    close();
    if (OtherPanel::ins != nullptr) OtherPanel::ins->showRestore(chosen);
}

}  // namespace slime
