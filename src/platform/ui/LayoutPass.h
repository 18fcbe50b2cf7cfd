#pragma once

namespace slime {

class Engine;
class GameObject;

// Layouts and scroll views place their children once a frame. The headless driver looks at
// positions between frames (its hit-tests and dumps) and settles them first, so that a card
// added by the last command or tap is already where the next frame would put it. (The window
// draws right after each frame and needs no extra pass.)
class LayoutPass {
public:
    // Inner layouts first (a fitted parent needs its children's heights), then every scroll
    // view from the top down.
    static void settle(GameObject& root);
    // The scene and the persistent objects.
    static void settle(Engine& engine);
};

}  // namespace slime
