#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <vector>

#include "platform/engine/Disposable.h"
#include "platform/engine/VirtualClock.h"

namespace slime {

// Periodic timers and one-shot delays on the main thread, ticking between frames.
// GameObject::every/after are the usual way in: they tie the timer to its owner.
class TimerService {
public:
    // Shorter periods would stall a long advance (or, at 0, never end), so they are refused.
    static constexpr double minPeriod = 0.001;

    explicit TimerService(VirtualClock& clock) : clock_(clock) {}

    // First tick one period after now. Refused (inactive handle) below minPeriod.
    Disposable every(double periodSeconds, std::function<void()> tick);
    // Refused (inactive handle) for a negative or non-finite delay.
    Disposable after(double delaySeconds, std::function<void()> once);

    // Advances the clock to `targetTime`, firing every due tick in due order (creation order
    // between equal times) with the clock set to that tick's time. A periodic timer that fell
    // several periods behind ticks once per period. A zero delay armed inside a tick waits for
    // the next call, so a timer that re-arms itself cannot hang the frame.
    void runUntil(double targetTime) {
        // Most frames no timer is due: nothing to set up for ticks.
        if (!queue_.empty() && queue_.top()->handle.active() &&
            queue_.top()->due > targetTime + dueSlack) {
            catchUpTo(targetTime);
            return;
        }
        runDue(targetTime);
    }

private:
    // Frame steps summed in floating point land a hair before a tick's exact time; a tick that
    // close counts as due, so 300 frames of 1/60 s reach a 5 s tick.
    static constexpr double dueSlack = 1e-6;

    // runUntil() when a tick may be due.
    void runDue(double targetTime);
    // Moves the clock forward to `time` unless it is there already.
    void catchUpTo(double time) {
        if (time > clock_.gameTime()) clock_.advance(time - clock_.gameTime());
    }

    struct Timer {
        double start = 0;
        double period = 0;  // 0: one-shot
        double due = 0;
        std::uint64_t ticks = 0;
        std::uint64_t order = 0;
        Disposable handle;
        std::function<void()> fn;
    };
    using TimerPtr = std::shared_ptr<Timer>;
    struct LaterFirst {
        bool operator()(const TimerPtr& a, const TimerPtr& b) const {
            return a->due != b->due ? a->due > b->due : a->order > b->order;
        }
    };

    Disposable schedule(double period, double delay, std::function<void()> fn);

    VirtualClock& clock_;
    std::priority_queue<TimerPtr, std::vector<TimerPtr>, LaterFirst> queue_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace slime
