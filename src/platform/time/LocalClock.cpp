/*
 * Looks for a current engine on every call, so neither source is remembered.
 */
#include "platform/time/LocalClock.h"

#include "platform/engine/Engine.h"

namespace slime {

DateTime localNow() {
    if (Engine::hasCurrent()) {
        return DateTime{Engine::current().clock().wallSeconds()};
    }
    return localNowReal();
}

}  // namespace slime
