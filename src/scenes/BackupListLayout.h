#pragma once

namespace slime {

class BackupList;
class GameObject;

// The dialog of the save's backups: a title, one row per backup that can be kept, the line
// shown when there is none, and the close button, hidden on the overlay layer.
class BackupListLayout {
public:
    static BackupList& build(GameObject& layer);
};

}  // namespace slime
