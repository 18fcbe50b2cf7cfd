#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace slime {

class GameObject;
class ScrollView;
class SelectFuhuaObect;

// The species picker shown over the rooms panel after a build is confirmed: one item per
// species of the battle roster, and a way out. The room is paid for and made only on a pick,
// so leaving costs nothing.
class SelectfhUnitPanel : public Component {
public:
    ScrollView* view = nullptr;
    GameObject* content = nullptr;
    // Grows to the largest roster seen; items past the roster stay hidden.
    std::vector<SelectFuhuaObect*> selectlist;
    // Carries a SelectFuhuaObect.
    const GameObject* itemTemplate = nullptr;

    void refresh();
    void selectover();
    // Hides the items and the picker.
    void close();
};

}  // namespace slime
