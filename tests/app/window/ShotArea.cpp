/*
 * Maps a canvas rect through a 540 x 960 viewport to screenshot pixels, rounding position and size
 * each to the nearest integer.
 */
#include "ShotArea.h"

#include <cmath>

#include "app/window/Viewport.h"

namespace slime::test {

SDL_Rect inShot(const Rect& canvas) {
    const Rect r = Viewport({540, 960}, {540, 960}).toPixels(canvas);
    return {static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
            static_cast<int>(std::lround(r.w)), static_cast<int>(std::lround(r.h))};
}

}  // namespace slime::test
