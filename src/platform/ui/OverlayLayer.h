#pragma once

#include <span>
#include <vector>

namespace slime {

class Engine;
class GameObject;

// The UI is drawn in two layers. The base layer is every tree, in the order the trees are
// drawn, depth first, leaving out popups. The overlay layer comes after it: every popup (a node
// with `overlay` set, active in the hierarchy) with its subtree, in the same order, a popup
// inside another after it. A popup keeps its place in the tree (its parent positions it, hides
// it and destroys it) but is drawn over everything of the base layer and hit-tested before it,
// and the scroll views above it do not clip it: only the screen does.
class OverlayLayer {
public:
    // The trees of an engine in drawing order: the current scene (when one is loaded), then
    // the persistent objects. The overlay layer of both goes over both.
    static std::vector<GameObject*> treesOf(Engine& engine);
    // The popups of the trees (given in drawing order), in drawing order.
    static std::vector<GameObject*> popupsOf(std::span<GameObject* const> roots);
    // The popup a node is drawn with: itself or its nearest ancestor with `overlay` set; null
    // for a node of the base layer.
    static const GameObject* popupOf(const GameObject& node);
};

}  // namespace slime
