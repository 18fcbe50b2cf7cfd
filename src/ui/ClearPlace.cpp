/*
 * Tries each candidate height in turn by actually moving the popup there and testing its world
 * rectangle against the buttons of the other open popups.
 */
#include "ui/ClearPlace.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/OverlayLayer.h"

namespace slime {

namespace {

// Whether a shown button of `node`'s subtree lies under `area`.
bool buttonUnder(const GameObject& node, const Rect& area) {
    if (!node.active || node.isDestroyed()) return false;
    if (node.getComponent<Button>() != nullptr && node.worldRect().overlaps(area)) return true;
    for (const auto& child : node.children()) {
        if (buttonUnder(*child, area)) return true;
    }
    return false;
}

}  // namespace

float clearPlace(GameObject& self, std::span<const float> places) {
    // Reset first so that worldRect() measures the full size; a caller that animates the scale
    // sets its starting value afterwards.
    self.localScale = {1, 1};
    if (places.empty()) return self.localPosition.y();
    const auto stand = [&self](float y) {
        self.localPosition = {self.localPosition.x(), y};
        return y;
    };
    if (!self.hasEngine()) return stand(places.front());
    const std::vector<GameObject*> popups =
        OverlayLayer::popupsOf(OverlayLayer::treesOf(self.engine()));
    for (const float y : places) {
        stand(y);
        const Rect at = self.worldRect();
        const bool covers = std::any_of(popups.begin(), popups.end(), [&](const GameObject* popup) {
            // The popup itself may be among those listed, and its own buttons must not count.
            return popup != &self && buttonUnder(*popup, at);
        });
        if (!covers) return y;
    }
    // The loop left the popup at the last place tried, so it has to be moved back.
    return stand(places.front());
}

}  // namespace slime
