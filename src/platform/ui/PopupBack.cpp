#include "platform/ui/PopupBack.h"

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/OverlayLayer.h"
#include "platform/ui/Pointer.h"

namespace slime {
namespace {

// The node of the button a tap at the point would click: the hit element or its nearest
// ancestor with a Button.
const GameObject* buttonAt(const PointerInput& pointer, Vec2 point) {
    for (const GameObject* at = pointer.elementAt(point); at != nullptr; at = at->parent()) {
        if (at->getComponent<Button>() != nullptr) return at;
    }
    return nullptr;
}

// The close buttons of a popup's subtree, in drawing order.
void closesOf(GameObject& node, std::vector<GameObject*>& found) {
    if (!node.active || node.isDestroyed()) return;
    const Button* button = node.getComponent<Button>();
    if (button != nullptr && button->closesPopup && button->interactable) found.push_back(&node);
    for (const auto& child : node.children()) closesOf(*child, found);
}

}  // namespace

bool PopupBack::tapIfReached(PointerInput& pointer, const GameObject& button) {
    if (!button.activeInHierarchy()) return false;
    const Vec2 centre = button.worldRect().centre();
    if (buttonAt(pointer, centre) != &button) return false;
    pointer.down(centre);
    pointer.up(centre);
    return true;
}

bool PopupBack::closeTopmost(Engine& engine, PointerInput& pointer) {
    const std::vector<GameObject*> trees = OverlayLayer::treesOf(engine);
    const std::vector<GameObject*> popups = OverlayLayer::popupsOf(trees);
    for (auto popup = popups.rbegin(); popup != popups.rend(); ++popup) {
        std::vector<GameObject*> closes;
        closesOf(**popup, closes);
        for (auto close = closes.rbegin(); close != closes.rend(); ++close) {
            if (tapIfReached(pointer, **close)) return true;
        }
    }
    return false;
}

}  // namespace slime
