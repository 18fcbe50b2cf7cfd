#pragma once

#include "Wave.h"
#include "platform/audio/Sound.h"

namespace slime::sounds {

// The music loop for `music` (not none): a few bars at 11,025 Hz whose end runs into its start.
Wave loop(Music music);

}  // namespace slime::sounds
