#pragma once

#include <string>

#include "app/window/SdlHandles.h"

namespace slime {

// The renderer the window draws with. A graphics card's renderer when there is one; where GL is
// only a software rasteriser (Mesa's llvmpipe, as under a virtual display), SDL's own software
// renderer on the window's surface instead: the rasteriser draws and sends every changed frame
// whole, the software renderer keeps its pixels, so only what changed is drawn and sent.
// SDL_RENDER_DRIVER, when the player sets it, decides alone.
class WindowRenderer {
public:
    struct Made {
        RendererHandle renderer;  // null, with the reason in `error`, when none can be made
        bool keepsPixels = false;
        std::string error;
    };

    static Made make(SDL_Window& window);

private:
    // Whether the default renderer's GL, tried on a hidden window, is a software rasteriser.
    static bool softwareRasteriser();
};

}  // namespace slime
