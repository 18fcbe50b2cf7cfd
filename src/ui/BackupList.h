#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/store/SaveHistory.h"

namespace slime {

class Button;
class Label;

// The list of the save's backups (its object is the dialog's content; the dialog is the
// parent): one row per backup with its time and progress, newest first. A row with a readable
// backup opens the Other panel's page that restores it after a confirmation.
//
// Designer fields are wired by the scene before creation.
class BackupList : public Component {
public:
    // As many rows as backups are kept; a backup past the last row is not listed.
    std::vector<Button*> rows;
    std::vector<Label*> captions;  // the rows' captions, same indexing
    // Shown instead of the rows when there is no backup.
    Label* empty = nullptr;
    // Shown while the saves' storage may be cleared by the browser (StorageDurability).
    Label* evictable = nullptr;

    // Reads the backups as they are now and shows the list.
    void open();
    void close();
    // Row `index` was tapped.
    void choose(std::size_t index);

private:
    std::vector<SaveHistory::Generation> shown_;
};

}  // namespace slime
