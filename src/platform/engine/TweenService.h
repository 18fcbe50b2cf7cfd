#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Disposable.h"
#include "platform/engine/Tween.h"
#include "platform/engine/Vec2.h"

namespace slime {

class GameObject;

enum class TweenKind { Scale, MoveY, Fade };

// Runs the tweens of every object with frame time. tweenScale/tweenMoveY/tweenFade are the usual
// way in.
class TweenService {
public:
    // `to` is the target scale, (ignored, local y) for MoveY, or (opacity, ignored) for Fade.
    // Rules in Tween.h.
    Disposable start(GameObject& target, TweenKind kind, Vec2 to, double seconds, Ease ease,
                     std::function<void()> done);
    // Advances every running tween; tweens started inside a `done` begin with the next step.
    void step(double dt) {
        if (!running_.empty()) stepRunning(dt);
    }
    std::size_t runningCount() const;

private:
    void stepRunning(double dt);
    struct Running {
        GameObject* target = nullptr;  // valid while the handle is active (owned by target)
        TweenKind kind = TweenKind::Scale;
        Vec2 from;
        Vec2 to;
        double duration = 0;
        double elapsed = 0;
        Ease ease = Ease::Linear;
        Disposable handle;
        std::function<void()> done;
    };

    static void apply(const Running& tween, double progress);

    std::vector<Running> running_;
};

}  // namespace slime
