#pragma once

#include <functional>
#include <string>

#include "platform/engine/Disposable.h"

namespace slime {

// Flushes the current store and, after a failure, tries again soon, then less and less often,
// until a flush succeeds: a full disk or a busy file must not end saving for the session.
// Says once on stderr that saving fails and once that it works again.
class FlushRetry {
public:
    // Arms a one-shot delay (an owner's after()); the handle cancels it.
    using Delay = std::function<Disposable(double seconds, std::function<void()> once)>;

    static constexpr double firstRetrySeconds = 1;
    static constexpr double longestRetrySeconds = 60;

    explicit FlushRetry(Delay delay) : delay_(std::move(delay)) {}

    // Flushes now; a pending retry is replaced by this attempt.
    void flush();
    bool failing() const { return failing_; }

private:
    Delay delay_;
    Disposable pending_;
    double nextDelay_ = firstRetrySeconds;
    bool failing_ = false;
};

}  // namespace slime
