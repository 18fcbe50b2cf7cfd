/*
 * Carries one pooled number through its cycle: Moving tweens it upward, and the end of the tween
 * calls setDisable, which hides it and returns it to Pool<FlowText>.
 */
#include "battle/FlowText.h"

#include "battle/Pool.h"
#include "platform/engine/Tween.h"

namespace slime {

void FlowText::create() { text.resolve(gameObject()); }

std::unique_ptr<Component> FlowText::clone() const {
    auto copy = std::make_unique<FlowText>();
    copy->text = text.forCopy(gameObject());
    return copy;
}

void FlowText::Moving(float y) {
    GameObject& object = gameObject();
    tweenMoveY(object, object.localPosition.y() - y, riseSeconds, [this] { setDisable(); });
}

void FlowText::setDisable() {
    gameObject().setActive(false);
    // Comes after the hiding, because AddObject expects an object that is already hidden.
    Pool<FlowText>::Add(*this);
}

}  // namespace slime
