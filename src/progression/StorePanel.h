#pragma once

#include "ui/IPanel.h"

namespace slime {

// The panel that hosts the memories: leaving it clears the selected memory's display.
class StorePanel : public IPanel {
public:
    void onClose() override;
};

}  // namespace slime
