#pragma once

#include <optional>

#include "app/window/SdlHandles.h"

namespace slime {

class PointerInput;
class Viewport;

// Turns the mouse and touch events of the window into the game's one pointer. The left
// button and the first finger down drive it; other buttons and fingers are ignored. SDL's
// mouse events made up from touches are ignored too, so a touch counts once.
class PointerBridge {
public:
    // True when the event was the pointer's.
    bool handle(const SDL_Event& event, const Viewport& viewport, PointerInput& pointer);

    // A wheel notch scrolls this many canvas units.
    static constexpr float unitsPerNotch = 120;

private:
    bool mouseDown_ = false;
    std::optional<SDL_FingerID> finger_;
};

}  // namespace slime
