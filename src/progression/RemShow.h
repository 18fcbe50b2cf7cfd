#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Label.h"

namespace slime {

class CitiaoShow;
class GameObject;
class RemIns;
class ScrollView;

// A detail display of the memories panel: the memory's name and one row per entry. The rows
// come from the pool and go back to it when the display changes.
class RemShow : public Component {
public:
    Label* title = nullptr;
    std::vector<CitiaoShow*> citiao;
    bool showing = false;
    GameObject* ctparent = nullptr;
    // The list the rows scroll in, when they may outgrow the display; a memory shows from its
    // first entry.
    ScrollView* rowsView = nullptr;

    void show(const RemIns& unit);
    void Clear();
    void ClearOnShow();
    void Refresh();
};

}  // namespace slime
