#pragma once

namespace slime {

class GameContent;
class GameObject;
class RemManager;

// The memories panel: the scrolling grid of memories with the selection frame, the selected
// memory's display with the equip and discard buttons, and the equipped memory's display
// below; the memory manager with its designer lists and the templates of one memory and one
// entry row.
class MemoryPanelLayout {
public:
    static RemManager& build(GameObject& panel, GameObject& templates, const GameContent& content);
};

}  // namespace slime
