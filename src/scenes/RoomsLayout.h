#pragma once

namespace slime {

class GameObject;
class SelectRoomPanel;

// The incubation rooms' screen: the room list on its panel, the hidden slot and picker item
// templates, and the build/upgrade dialog and species picker, which lie over the whole canvas.
class RoomsLayout {
public:
    static void build(SelectRoomPanel& panel, GameObject& canvas, GameObject& templates);
};

}  // namespace slime
