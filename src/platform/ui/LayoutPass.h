#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace slime {

class ChildLayout;
class Engine;
class GameObject;
class ScrollView;

// Layouts and scroll views place their children once a frame. The headless driver looks at
// positions between frames (its hit-tests and dumps) and settles them first, so that a card
// added by the last command or tap is already where the next frame would put it. (The window
// draws right after each frame and needs no extra pass.)
class LayoutPass {
public:
    // Settles the engine's scene and persistent objects. The layouts and scroll views found
    // are kept while the engine's tree stays the same, since a bot settles before every look.
    explicit LayoutPass(Engine& engine) : engine_(engine) {}

    void settle();
    // Once, for a tree that need not belong to an engine: inner layouts first (a fitted
    // parent needs its children's heights), then every scroll view from the top down.
    static void settle(GameObject& root);

private:
    struct Found {
        std::vector<ChildLayout*> layouts;  // inner ones first
        std::vector<ScrollView*> views;     // outer ones first
    };

    static void gather(GameObject& root, Found& found);
    static void place(const Found& found);

    Engine& engine_;
    // The scene's, then the persistent objects'.
    std::array<Found, 2> found_;
    std::uint64_t foundVersion_ = 0;
    bool foundAny_ = false;
};

}  // namespace slime
