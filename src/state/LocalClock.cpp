/*
 * Tells the time by the current engine's wall clock, or by localNowReal() when no engine is
 * current.
 */
#include "state/LocalClock.h"

#include "platform/Engine.h"

namespace slime {

DateTime localNow() {
    if (Engine::hasCurrent()) {
        return DateTime{Engine::current().clock().wallSeconds()};
    }
    return localNowReal();
}

}  // namespace slime
