#include "platform/store/ShutdownSignals.h"

#include <atomic>
#include <csignal>

namespace slime {

namespace {

// Lock-free, so setting it is async-signal-safe.
std::atomic<bool> requested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void onShutdownSignal(int) { requested.store(true, std::memory_order_relaxed); }

}  // namespace

void installShutdownSignals() {
    struct sigaction action {};
    action.sa_handler = onShutdownSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: see the header
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool shutdownRequested() { return requested.load(std::memory_order_relaxed); }

}  // namespace slime
