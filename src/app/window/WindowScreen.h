#pragma once

#include <vector>

#include "app/window/DrawList.h"
#include "app/window/ScaledTextures.h"
#include "app/window/SdlHandles.h"

namespace slime {

// Brings the window's pixels to a frame's draw list. A renderer that keeps its pixels between
// frames (SDL's software renderer on the window's own surface) draws only the rectangles where
// the frame differs from the last one and sends only those to the display; any other renderer
// draws a changed frame whole. Either way an unchanged frame draws nothing.
class WindowScreen {
public:
    WindowScreen(SDL_Renderer& renderer, bool keepsPixels);

    // Draws what of `frame` the screen does not show yet, all of it when `lost` (the pixels
    // on screen are gone or unknown); false when nothing was drawn. `frame` is kept as what the
    // screen shows and comes back holding an older list, to be cleared and reused.
    bool draw(DrawList& frame, bool lost);
    // Sends what draw() drew to the window's display.
    void present(SDL_Window& window);
    // Whether the pixels drawn stay readable (for a screenshot) after the frame is presented.
    bool keepsPixels() const { return keepsPixels_; }
    // Where the last draw() drew, in output pixels: the whole output when not drawn in parts.
    const std::vector<SDL_Rect>& drawn() const { return drawn_; }
    void endFrame() { scaled_.endFrame(); }

private:
    SDL_Renderer& renderer_;
    bool keepsPixels_;
    ScaledTextures scaled_;
    DrawList shown_;
    std::vector<SDL_Rect> drawn_;
};

}  // namespace slime
