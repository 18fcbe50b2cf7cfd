/*
 * Keeps one flat list of tweens and moves each target's scale, local y or opacity from the value
 * it had at the start towards the wanted one. start() appends an entry, and stepRunning() advances
 * the entries, writes the new values and finishes those whose time is up. An entry counts as live
 * only while its handle is active, so replacing or stopping a tween just disposes the handle. Dead
 * entries stay in the list until the end of a step.
 */
#include "platform/engine/TweenService.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/GameObject.h"

namespace slime {

namespace {

float lerp(float from, float to, double progress) {
    if (progress >= 1) return to;  // land exactly on the target
    return static_cast<float>(from + (to - from) * progress);
}

}  // namespace

Disposable TweenService::start(GameObject& target, TweenKind kind, Vec2 to, double seconds,
                               Ease ease, std::function<void()> done) {
    if (target.isDestroyed()) return {};
    // Replaced tweens are disposed but not erased: start() may run from a `done` inside
    // stepRunning(), whose loop relies on the indices staying put.
    for (Running& tween : running_) {
        // Inactive entries may point at freed objects: test the handle first.
        if (tween.handle.active() && tween.target == &target && tween.kind == kind) {
            tween.handle.dispose();
        }
    }
    Running tween;
    tween.target = &target;
    tween.kind = kind;
    // Read after the old tween has stopped, so a replacement carries on from wherever that one
    // left the object.
    tween.from = kind == TweenKind::Scale   ? target.localScale
                 : kind == TweenKind::MoveY ? Vec2{0, target.localPosition.y()}
                                            : Vec2{target.opacity, 0};
    tween.to = to;
    tween.duration = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    tween.ease = ease;
    tween.handle = Disposable(std::function<void()>{});
    tween.done = std::move(done);
    Disposable handle = tween.handle;
    running_.push_back(std::move(tween));
    target.own(handle);
    return handle;
}

void TweenService::apply(const Running& tween, double progress) {
    GameObject& obj = *tween.target;
    switch (tween.kind) {
        case TweenKind::Scale:
            obj.localScale = {lerp(tween.from.x, tween.to.x, progress),
                              lerp(tween.from.y, tween.to.y, progress)};
            break;
        case TweenKind::MoveY:
            obj.localPosition.setY(lerp(tween.from.y, tween.to.y, progress));
            break;
        case TweenKind::Fade:
            obj.opacity = lerp(tween.from.x, tween.to.x, progress);
            break;
    }
}

void TweenService::stepRunning(double dt) {
    // Fixing the count and using indices lets `done` append to running_ without extending this
    // loop or breaking an iterator.
    const std::size_t count = running_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Running& tween = running_[i];
        if (!tween.handle.active()) continue;
        tween.elapsed += dt;
        // A duration of 0 skips the division and finishes at once; 0.6 s elapsed of 0.5 s gives
        // 1.2, capped to 1.
        const double progress =
            tween.duration > 0 ? std::min(1.0, tween.elapsed / tween.duration) : 1.0;
        apply(tween, progress >= 1 ? 1.0 : applyEase(tween.ease, progress));
        if (progress < 1) continue;
        // The callback is moved out because growing running_ while it executes would destroy the
        // entry that held it. Disposing first means a `done` that starts the same kind of tween
        // does not find this one still active.
        std::function<void()> done = std::move(tween.done);
        tween.handle.dispose();
        // `done` may start tweens, which moves running_: `tween` is not touched after this.
        if (done) done();
    }
    std::erase_if(running_, [](const Running& tween) { return !tween.handle.active(); });
}

// Counts active handles, since running_ may still hold stopped entries until the next step.
std::size_t TweenService::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(running_.begin(), running_.end(),
                      [](const Running& tween) { return tween.handle.active(); }));
}

}  // namespace slime
