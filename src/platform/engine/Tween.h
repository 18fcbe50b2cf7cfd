#pragma once

#include <functional>

#include "platform/engine/Disposable.h"
#include "platform/engine/Vec2.h"

namespace slime {

class GameObject;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad };

// Eased progress for t in [0, 1].
double applyEase(Ease ease, double t);

// Tweens start from the current value, run with frame time and are owned by the object
// (they end when it is destroyed). A new tween of the same kind on the same object replaces
// the running one, which then never calls its `done`. Disposing the handle stops the tween
// where it is, without `done`. A duration of 0 (or a negative or non-finite one) completes
// on the next frame. On a destroyed object nothing starts and the handle is inactive.
Disposable tweenScale(GameObject& obj, Vec2 to, double seconds, std::function<void()> done = {},
                      Ease ease = Ease::Linear);
Disposable tweenMoveY(GameObject& obj, float toLocalY, double seconds,
                      std::function<void()> done = {}, Ease ease = Ease::Linear);
// The object's opacity to `to`, held within [0, 1] (a NaN is 0).
Disposable tweenFade(GameObject& obj, float to, double seconds, std::function<void()> done = {},
                     Ease ease = Ease::Linear);

}  // namespace slime
