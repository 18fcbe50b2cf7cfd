/*
 * Copies the renderer's current output into a 32-bit surface and saves that as a PNG. The first
 * step that fails ends the work, with the library's own message in `error`.
 */
#include "app/window/Screenshot.h"

#include <SDL_image.h>

namespace slime {

bool Screenshot::write(SDL_Renderer& renderer, const std::string& path, std::string& error) {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(&renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        error = std::string("the window has no pixels to write: ") + SDL_GetError();
        return false;
    }
    SurfaceHandle surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    // The null rectangle reads the whole output, so the surface must have the output's exact size
    // and the pixel format named in the read.
    if (!surface || SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                         surface->pixels, surface->pitch) != 0) {
        error = std::string("the window's pixels cannot be read: ") + SDL_GetError();
        return false;
    }
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        error = "cannot write the screenshot " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace slime
