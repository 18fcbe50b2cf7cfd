#include "ui/Celebration.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/ClearPlace.h"

namespace slime {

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
    clearPlace(object, places);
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
