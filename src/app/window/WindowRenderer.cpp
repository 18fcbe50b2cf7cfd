#include "app/window/WindowRenderer.h"

#include <cstdlib>
#include <cstring>

namespace slime {
namespace {

constexpr unsigned glRendererName = 0x1F01;  // GL_RENDERER
constexpr const char* rasteriserNames[]{"llvmpipe", "softpipe", "swrast", "Software Rasterizer"};

bool playerChoseRenderer() {
    const char* chosen = std::getenv("SDL_RENDER_DRIVER");
    return chosen != nullptr && *chosen != '\0';
}

bool isGl(SDL_Renderer& renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(&renderer, &info) == 0 &&
           std::strncmp(info.name, "opengl", std::strlen("opengl")) == 0;
}

bool isSoftware(SDL_Renderer& renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

bool WindowRenderer::softwareRasteriser() {
    WindowHandle probe(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN));
    if (!probe) {
        return false;
    }
    RendererHandle renderer(SDL_CreateRenderer(probe.get(), -1, 0));
    if (!renderer || !isGl(*renderer)) {
        return false;
    }
    // A GL renderer leaves its context current.
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(glRendererName) : nullptr;
    if (name == nullptr) {
        return false;
    }
    for (const char* rasteriser : rasteriserNames) {
        if (std::strstr(reinterpret_cast<const char*>(name), rasteriser) != nullptr) {
            return true;
        }
    }
    return false;
}

WindowRenderer::Made WindowRenderer::make(SDL_Window& window) {
    // The software renderer's surface is the window's own, sent to the display by parts, not
    // a texture of yet another GL renderer. The player's setting of the hint wins.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Made made;
    const bool software = !playerChoseRenderer() && softwareRasteriser();
    constexpr Uint32 softwareOnly = SDL_RENDERER_SOFTWARE;
    constexpr Uint32 any = 0;
    // What was preferred first, the other kind if that cannot be made.
    for (const Uint32 flags : {software ? softwareOnly : any, software ? any : softwareOnly}) {
        if (!made.renderer) {
            made.renderer.reset(SDL_CreateRenderer(&window, -1, flags));
        }
    }
    if (!made.renderer) {
        made.error = std::string("the window cannot draw: ") + SDL_GetError();
        return made;
    }
    made.keepsPixels = isSoftware(*made.renderer);
    return made;
}

}  // namespace slime
