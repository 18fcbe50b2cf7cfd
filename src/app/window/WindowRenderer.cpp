#include "app/window/WindowRenderer.h"

#include <SDL_syswm.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <dlfcn.h>
#endif

namespace slime {
namespace {

bool setting(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

bool softwareAsked() {
    const char* value = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    return value != nullptr && *value != '\0' && std::strcmp(value, "0") != 0 &&
           std::strcmp(value, "false") != 0;
}

bool isSoftware(SDL_Renderer& renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Whether the window's X server lets GL draw on a graphics card: without DRI2, DRI3 or
// NVIDIA's GLX (Xvfb, a VNC server) GL is Mesa's rasteriser. Xlib is SDL's own; it is found
// where SDL loaded it, so the game needs no library of its own for this one question.
bool directRendering(SDL_Window& window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(&window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return false;
    }
    using QueryExtension = int (*)(::Display*, const char*, int*, int*, int*);
    auto query = reinterpret_cast<QueryExtension>(dlsym(RTLD_DEFAULT, "XQueryExtension"));
#if defined(SDL_VIDEO_DRIVER_X11_DYNAMIC)
    if (query == nullptr) {
        if (void* xlib = dlopen(SDL_VIDEO_DRIVER_X11_DYNAMIC, RTLD_LAZY | RTLD_NOLOAD)) {
            query = reinterpret_cast<QueryExtension>(dlsym(xlib, "XQueryExtension"));
            dlclose(xlib);
        }
    }
#endif
    if (query == nullptr) {
        return true;  // cannot tell: GL as SDL would choose it
    }
    for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
        int opcode = 0;
        int event = 0;
        int error = 0;
        if (query(info.info.x11.display, extension, &opcode, &event, &error) != 0) {
            return true;
        }
    }
    return false;
#else
    (void)window;
    return false;
#endif
}

}  // namespace

bool WindowRenderer::softwareRasteriser(const Display& display) {
    const std::string_view driver = display.videoDriver;
    const bool linuxDisplay =
        driver == "x11" || driver == "wayland" || driver == "offscreen" || driver == "KMSDRM";
    if (!linuxDisplay) {
        return false;
    }
    if (display.softwareAsked) {
        return true;
    }
    if (driver == "x11") {
        return !display.directRendering;
    }
    return !display.renderNode;
}

bool WindowRenderer::renderNodeThere() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        if (entry.path().filename().string().starts_with("renderD")) {
            return true;
        }
    }
    return false;
}

WindowRenderer::Display WindowRenderer::displayOf(SDL_Window& window) {
    Display display;
    const char* driver = SDL_GetCurrentVideoDriver();
    display.videoDriver = driver != nullptr ? driver : "";
    display.softwareAsked = softwareAsked();
    if (display.videoDriver == "x11") {
        display.directRendering = directRendering(window);
    } else {
        display.renderNode = renderNodeThere();
    }
    return display;
}

WindowRenderer::Made WindowRenderer::make(SDL_Window& window) {
    // The software renderer's surface is the window's own, sent to the display by parts, not
    // a texture of yet another GL renderer. The player's setting of the hint wins.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Made made;
    const bool software = !setting("SDL_RENDER_DRIVER") && softwareRasteriser(displayOf(window));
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
