#pragma once

#include "platform/time/DateTime.h"

namespace slime {

// The local wall clock the game saves and compares: the running engine's virtual clock, so the
// headless driver and tests control it; the real time when no engine runs.
DateTime localNow();

}  // namespace slime
