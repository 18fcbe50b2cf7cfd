#pragma once

#include <SDL.h>

#include "platform/engine/Vec2.h"

namespace slime::test {

// Where a canvas rect lands in a screenshot of the default 540 x 960 window.
SDL_Rect inShot(const Rect& canvas);

}  // namespace slime::test
