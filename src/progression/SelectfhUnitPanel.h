#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace slime {

class GameObject;
class ScrollView;
class SelectFuhuaObect;

// The species picker shown over the rooms panel after a build is confirmed: one item per
// species of the battle roster.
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
};

}  // namespace slime
