#pragma once

#include <string>
#include <string_view>

#include "app/window/SdlHandles.h"

namespace slime {

// The renderer the window draws with. A graphics card's renderer when there is one; where GL is
// only a software rasteriser (Mesa's llvmpipe, as under a virtual display), SDL's own software
// renderer on the window's surface instead: the rasteriser draws and sends every changed frame
// whole, the software renderer keeps its pixels, so only what changed is drawn and sent.
// Which one is told from the display alone, without starting GL: starting it loads the
// rasteriser and its compiler, a sixth of a second that the software path would then not use.
// SDL_RENDER_DRIVER, when the player sets it, decides alone.
class WindowRenderer {
public:
    struct Made {
        RendererHandle renderer;  // null, with the reason in `error`, when none can be made
        bool keepsPixels = false;
        std::string error;
    };

    // What GL would run on, as the display shows it before any GL is started.
    struct Display {
        std::string_view videoDriver;  // SDL's name: "x11", "wayland", "offscreen", ...
        bool directRendering = false;  // an X server offers DRI2, DRI3 or NVIDIA's GLX
        bool renderNode = false;       // a GPU's render node (/dev/dri/renderD*) is there
        bool softwareAsked = false;    // LIBGL_ALWAYS_SOFTWARE
    };

    static Made make(SDL_Window& window);
    // Whether GL on that display is a software rasteriser. Elsewhere than on Linux's displays
    // (a page's WebGL, Windows, macOS) it is the system's own GL.
    static bool softwareRasteriser(const Display& display);
    // Whether a GPU's render node (/dev/dri/renderD*) is there.
    static bool renderNodeThere();

private:
    static Display displayOf(SDL_Window& window);
};

}  // namespace slime
