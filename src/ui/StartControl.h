#pragma once

#include "platform/engine/Component.h"

namespace slime {

class Label;

// The title screen: sets up the ad network, reads whether this is the first game and starts
// the battle when the start button is pressed.
class StartControl : public Component {
public:
    // The start button's caption; it keeps its designed text for a returning player.
    Label* btntext = nullptr;

    void create() override;
    // Bound to the start button: the title has been left once, and the battle begins.
    void ClickStart();
    // Whether the current store's save has never left the title ("firstgame"; true when absent
    // or unreadable, which is kept aside).
    static bool savedFirstGame();
};

}  // namespace slime
