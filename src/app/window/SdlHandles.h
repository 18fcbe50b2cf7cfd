/*
 * Each alias pairs unique_ptr with one stateless deleter, whose overload is picked by the
 * pointer's type.
 */
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace slime {

// Owning handles of SDL objects, freed with SDL's own functions.
struct SdlDeleter {
    void operator()(SDL_Window* p) const { SDL_DestroyWindow(p); }
    void operator()(SDL_Renderer* p) const { SDL_DestroyRenderer(p); }
    // SDL_DestroyRenderer also frees the renderer's textures, so a texture handle must be gone
    // before its renderer's handle is.
    void operator()(SDL_Texture* p) const { SDL_DestroyTexture(p); }
    void operator()(SDL_Surface* p) const { SDL_FreeSurface(p); }
    void operator()(TTF_Font* p) const { TTF_CloseFont(p); }
};

using WindowHandle = std::unique_ptr<SDL_Window, SdlDeleter>;
using RendererHandle = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using TextureHandle = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, SdlDeleter>;
using FontHandle = std::unique_ptr<TTF_Font, SdlDeleter>;

}  // namespace slime
