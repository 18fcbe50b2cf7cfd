/*
 * Tries a flush and, on failure, arms a timer that calls flush again, so the retries chain
 * themselves until one succeeds.
 */
#include "platform/store/FlushRetry.h"

#include <algorithm>
#include <iostream>

#include "platform/store/PrefsStore.h"

namespace slime {

void FlushRetry::flush() {
    pending_.dispose();
    PrefsStore& store = PrefsStore::current();
    if (store.flush()) {
        if (failing_) std::cerr << "slime: the preferences store is written again\n";
        failing_ = false;
        nextDelay_ = firstRetrySeconds;
        return;
    }
    if (!failing_) {
        std::cerr << "slime: the preferences store could not be written: " << store.lastError()
                  << "; trying again\n";
    }
    failing_ = true;
    pending_ = delay_(nextDelay_, [this] { flush(); });
    // Doubles up to the cap: waits of 1, 2, 4, 8, 16, 32, then 60 seconds.
    nextDelay_ = std::min(nextDelay_ * 2, longestRetrySeconds);
}

}  // namespace slime
