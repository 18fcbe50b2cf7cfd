/*
 * Lets its object survive scene loads and starts the first-game flag as true.
 */
#include "state/DontDestory.h"

#include "platform/engine/GameObject.h"

namespace slime {

bool DontDestory::isFirstGame = true;

void DontDestory::create() { gameObject().dontDestroyOnLoad(); }

}  // namespace slime
