#pragma once

#include "ui/IPanel.h"

namespace slime {

// The panel that hosts the memories display; until memories exist it has nothing to clear.
class StorePanel : public IPanel {};

}  // namespace slime
