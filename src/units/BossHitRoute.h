#pragma once

#include "platform/numbers/BigInteger.h"

namespace slime {

class ScrollControl;

// Hands one hit of a species' default attack to the current boss. The boss counter-attacks a
// melee attacker through the card before this returns.
void deliverHitToBoss(ScrollControl* card, const BigInteger& dmg, bool isnear);

}  // namespace slime
