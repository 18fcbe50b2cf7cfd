#pragma once

#include "Wave.h"
#include "platform/audio/Sound.h"

namespace slime::sounds {

// The effect played for `sound`: short, soft and mono at 22,050 Hz.
Wave effect(Sound sound);

}  // namespace slime::sounds
