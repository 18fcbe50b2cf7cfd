#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace slime {

class Engine;
class GameObject;

// The trees a front end shows, the way the headless driver names and sees their nodes.
//
// A node's path is its names from below the root joined by '/'. Siblings may share a name
// (copies of one template); the second of them is `Name[1]`, the third `Name[2]`, and so on,
// so every path printed by `ui` leads back to its own node.
class UiTree {
public:
    // The current scene (when one is loaded), then the persistent objects drawn over it.
    explicit UiTree(Engine& engine);
    // One tree (tests).
    explicit UiTree(GameObject& root);

    const std::vector<GameObject*>& roots() const { return roots_; }

    // The node at a path in the first tree that has one, or null.
    GameObject* find(std::string_view path) const;
    static std::string pathOf(const GameObject& node);

    // Active in the hierarchy, and not entirely outside the screen or the viewport of a
    // clipping scroll view above it (below its popup, when it is on the overlay layer).
    static bool visible(const GameObject& node);
    // Visible, but the screen or such a viewport hides its centre, the point a tap touches: a
    // tap there lands on something else, as a finger there would.
    static bool clipped(const GameObject& node);
    // Pre-order (the order things are drawn in) over the visible nodes of one layer of a
    // subtree, `top` included: popups below `top` are left out (they are drawn later).
    static void forEachVisible(GameObject& top, const std::function<void(GameObject&)>& visit);
    // The visible nodes of the trees in drawing order, roots left out: the base layer of every
    // tree, then the overlay layer; `onOverlay` tells which.
    void forEachDrawn(const std::function<void(GameObject&, bool onOverlay)>& visit) const;
    // The same within one subtree (`top` first when it is visible).
    static void forEachDrawnIn(GameObject& top,
                               const std::function<void(GameObject&, bool onOverlay)>& visit);

private:
    std::vector<GameObject*> roots_;
};

}  // namespace slime
