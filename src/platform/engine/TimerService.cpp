/*
 * Queues timers and runs the due ones, calling catchUpTo() with each due time before its callback
 * and with the target time at the end. Cancelling only turns a timer's handle inactive; runDue()
 * discards the timer once it reaches the top.
 */
#include "platform/engine/TimerService.h"

#include <cmath>
#include <utility>

#include "platform/engine/VirtualClock.h"

namespace slime {

Disposable TimerService::every(double periodSeconds, std::function<void()> tick) {
    if (!std::isfinite(periodSeconds) || periodSeconds < minPeriod) return {};
    return schedule(periodSeconds, periodSeconds, std::move(tick));
}

Disposable TimerService::after(double delaySeconds, std::function<void()> once) {
    if (!std::isfinite(delaySeconds) || delaySeconds < 0) return {};
    return schedule(0, delaySeconds, std::move(once));
}

Disposable TimerService::schedule(double period, double delay, std::function<void()> fn) {
    auto timer = std::make_shared<Timer>();
    timer->start = clock_.gameTime();
    timer->period = period;
    timer->due = timer->start + delay;
    timer->order = nextOrder_++;
    timer->handle = Disposable(std::function<void()>{});
    timer->fn = std::move(fn);
    queue_.push(timer);
    return timer->handle;
}

void TimerService::runDue(double targetTime) {
    const std::uint64_t armedBeforeNow = nextOrder_;
    std::vector<TimerPtr> waitForNextCall;
    while (!queue_.empty()) {
        // Looked at in place: most frames no timer is due, and a copy costs two atomic counts.
        if (!queue_.top()->handle.active()) {
            queue_.pop();
            continue;
        }
        if (queue_.top()->due > targetTime + dueSlack) break;
        const TimerPtr timer = queue_.top();
        queue_.pop();
        // A zero-delay timer armed by a callback of this call waits for the next one; otherwise a
        // callback that keeps re-arming itself would never let the loop end.
        const bool zeroDelayArmedHere =
            timer->period == 0 && timer->order >= armedBeforeNow && timer->due <= timer->start;
        if (zeroDelayArmedHere) {
            waitForNextCall.push_back(timer);
            continue;
        }
        catchUpTo(timer->due);
        if (timer->period > 0) {
            ++timer->ticks;
            // Counted from start, so rounding does not add up over ticks. Missed ticks all run:
            // with start 0 and period 0.5, a target of 2 fires at 0.5, 1, 1.5 and 2.
            timer->due = timer->start + static_cast<double>(timer->ticks + 1) * timer->period;
            queue_.push(timer);
        } else {
            // A one-shot's handle is already inactive while its function runs.
            timer->handle.dispose();
        }
        // `timer` keeps the function alive even if the tick cancels its own handle.
        timer->fn();
    }
    for (TimerPtr& timer : waitForNextCall) queue_.push(std::move(timer));
    catchUpTo(targetTime);
}

}  // namespace slime
