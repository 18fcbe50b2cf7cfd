#pragma once

namespace slime {

class GameObject;
class LunhuiPanel;

// The reincarnation dialog over the whole canvas: its text and the buttons of a simple and a
// complete reincarnation and of cancelling.
class LunhuiDialog {
public:
    static LunhuiPanel& build(GameObject& layer);
};

}  // namespace slime
