#pragma once

#include "platform/engine/Component.h"

namespace slime {

// Marks its object to survive scene loads; keeps whether this launch is the player's first
// game from the title screen into the battle, where the guided tutorial reads it.
class DontDestory : public Component {
public:
    // True until the title screen has read a stored "firstgame" of "false".
    static bool isFirstGame;

    void create() override;
};

}  // namespace slime
