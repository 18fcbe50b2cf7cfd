#pragma once

#include <span>

namespace slime {

class GameObject;

// Where a passing popup (a tip toast, a celebration) stands: the first of `places` (its local
// y) where it covers no shown button of another open popup, so that the dialog under it can
// still be answered; the first place when every one covers one, or outside an engine. The
// object is left at the place returned.
float clearPlace(GameObject& self, std::span<const float> places);

}  // namespace slime
