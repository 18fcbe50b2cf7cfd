#pragma once

#include "ui/IPanel.h"

namespace slime {

// The battle panel: the card list and the boss have their own behaviour, the panel none.
class PlayerPanel : public IPanel {};

}  // namespace slime
