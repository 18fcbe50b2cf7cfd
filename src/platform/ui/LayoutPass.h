#pragma once

namespace slime {

class Engine;
class GameObject;

// Layouts and scroll views place their children once a frame. Something that looks at
// positions between frames (a hit-test, a dump, a drawing) settles them first, so that a card
// added by the last command or tap is already where the next frame would put it.
class LayoutPass {
public:
    // Inner layouts first (a fitted parent needs its children's heights), then every scroll
    // view from the top down.
    static void settle(GameObject& root);
    // The scene and the persistent objects.
    static void settle(Engine& engine);
};

}  // namespace slime
