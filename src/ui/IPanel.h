#pragma once

#include "platform/engine/Component.h"

namespace slime {

// A switchable main panel of the battle screen. The panel switcher tells it when it becomes the
// shown panel and when it stops being it; a panel without content logic ignores both.
class IPanel : public Component {
public:
    virtual void onOpen() {}
    virtual void onClose() {}
};

}  // namespace slime
