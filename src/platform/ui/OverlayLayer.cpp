/*
 * Splits the object trees into what is drawn in place and what is drawn on top, listing roots and
 * popups in drawing order.
 */
#include "platform/ui/OverlayLayer.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace slime {
namespace {

void collect(GameObject& node, std::vector<GameObject*>& popups) {
    if (!node.active || node.isDestroyed()) return;
    // Added before its children are visited, so a popup nested in this one lands later in the list
    // and is drawn over it.
    if (node.overlay) popups.push_back(&node);
    for (const auto& child : node.children()) collect(*child, popups);
}

}  // namespace

std::vector<GameObject*> OverlayLayer::treesOf(Engine& engine) {
    std::vector<GameObject*> trees;
    if (Scene* scene = engine.scene()) trees.push_back(&scene->root());
    trees.push_back(&engine.persistentRoot());
    return trees;
}

std::vector<GameObject*> OverlayLayer::popupsOf(std::span<GameObject* const> roots) {
    std::vector<GameObject*> popups;
    for (GameObject* root : roots) {
        // collect() sees only flags from the root downwards; this check covers inactive ancestors
        // above it.
        if (root->activeInHierarchy()) collect(*root, popups);
    }
    return popups;
}

const GameObject* OverlayLayer::popupOf(const GameObject& node) {
    for (const GameObject* at = &node; at; at = at->parent()) {
        if (at->overlay) return at;
    }
    return nullptr;
}

}  // namespace slime
