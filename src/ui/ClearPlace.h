#pragma once

#include <span>

namespace slime {

class GameObject;

// Where a passing popup (a tip toast, a celebration) stands: the first of `places` (its local
// y) where it covers no shown button of another open popup, so that the dialog under it can
// still be answered; the first place when every one covers one, or outside an engine. It is
// judged at its full size (a popup that pops up from a smaller one covers that much once grown)
// and left there, at the place returned.
float clearPlace(GameObject& self, std::span<const float> places);

}  // namespace slime
