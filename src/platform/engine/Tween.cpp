/*
 * Maps linear progress onto easing curves and turns the three tween calls into TweenService::start
 * requests on the object's engine. Each tween call tests for a destroyed object before it asks for
 * the engine. The target is packed into the Vec2 slots that the service reads for that kind.
 */
#include "platform/engine/Tween.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace slime {

double applyEase(Ease ease, double t) {
    switch (ease) {
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            // The halves meet at t = 0.5, where both formulas give 0.5; at 0.75 the second gives
            // -1 + 2.5 * 0.75 = 0.875.
            return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::Linear:
            break;
    }
    return t;
}

Disposable tweenScale(GameObject& obj, Vec2 to, double seconds, std::function<void()> done,
                      Ease ease) {
    if (obj.isDestroyed()) return {};
    return obj.engine().tweens().start(obj, TweenKind::Scale, to, seconds, ease, std::move(done));
}

Disposable tweenMoveY(GameObject& obj, float toLocalY, double seconds, std::function<void()> done,
                      Ease ease) {
    if (obj.isDestroyed()) return {};
    return obj.engine().tweens().start(obj, TweenKind::MoveY, {obj.localPosition.x(), toLocalY},
                                       seconds, ease, std::move(done));
}

Disposable tweenFade(GameObject& obj, float to, double seconds, std::function<void()> done,
                     Ease ease) {
    if (obj.isDestroyed()) return {};
    // The target is clamped before the tween starts, so interpolation heads for the held value and
    // not for the raw one.
    return obj.engine().tweens().start(obj, TweenKind::Fade, {GameObject::heldOpacity(to), 0},
                                       seconds, ease, std::move(done));
}

}  // namespace slime
