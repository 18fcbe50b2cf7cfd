#include "ui/Celebration.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/OverlayLayer.h"

namespace slime {

namespace {

bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Whether a shown button of `node`'s subtree lies under `area`.
bool buttonUnder(const GameObject& node, const Rect& area) {
    if (!node.active || node.isDestroyed()) return false;
    if (node.getComponent<Button>() != nullptr && overlaps(node.worldRect(), area)) return true;
    for (const auto& child : node.children()) {
        if (buttonUnder(*child, area)) return true;
    }
    return false;
}

}  // namespace

Celebration* Celebration::ins = nullptr;

void Celebration::create() {
    ins = this;
    gameObject().overlay = true;
    gameObject().setActive(false);
}

void Celebration::destroyed() {
    if (ins == this) ins = nullptr;
}

void Celebration::celebrate(const Cheer& cheer) {
    if (ins != nullptr) ins->show(cheer);
}

bool Celebration::shown() const { return gameObject().activeInHierarchy(); }

float Celebration::freePlace() {
    GameObject& self = gameObject();
    if (places.empty()) return self.localPosition.y();
    if (!self.hasEngine()) return places.front();
    const std::vector<GameObject*> popups =
        OverlayLayer::popupsOf(OverlayLayer::treesOf(self.engine()));
    for (const float y : places) {
        self.localPosition = {self.localPosition.x(), y};
        const Rect area = self.worldRect();
        const bool covers = std::any_of(popups.begin(), popups.end(), [&](const GameObject* popup) {
            return popup != &self && buttonUnder(*popup, area);
        });
        if (!covers) return y;
    }
    return places.front();
}

void Celebration::show(const Cheer& cheer) {
    if (caption != nullptr) {
        caption->showText("<size=60>" + cheer.heading + "</size>\n" + cheer.detail);
        caption->setColor(cheer.colour);
    }
    if (picture != nullptr) {
        picture->sprite = cheer.sprite;
        // A picture without a sprite would be a blank square.
        picture->gameObject().setActive(!cheer.sprite.empty());
    }
    GameObject& object = gameObject();
    // Placed at its full size, then popped up from a smaller one.
    object.localScale = {1, 1};
    object.localPosition = {object.localPosition.x(), freePlace()};
    object.localScale = {popFrom, popFrom};
    object.opacity = 1;
    object.setActive(true);
    tweenScale(object, {1, 1}, popSeconds, {}, Ease::OutQuad);
    tweenMoveY(object, object.localPosition.y() - rise, lifeSeconds, {}, Ease::OutQuad);
    // Read at its start, gone as it ends: the fade is slow first.
    tweenFade(
        object, 0, lifeSeconds, [&object] { object.setActive(false); }, Ease::InQuad);
}

}  // namespace slime
