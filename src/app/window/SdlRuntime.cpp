#include "app/window/SdlRuntime.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>

namespace slime {

namespace {

constexpr const char* softwareRasterThreads = "2";

}  // namespace

void SdlRuntime::showWarning(const char* title, const char* text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title, text, nullptr);
}

std::unique_ptr<SdlRuntime> SdlRuntime::start(bool offscreen, std::string& error) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The window is a phone screen: a touch is a touch, not also a made-up mouse click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    if (offscreen && (chosen == nullptr || *chosen == '\0')) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    // Mesa's software rasteriser wakes a thread per core for every present; for a frame this
    // small that costs more than it draws. Read when GL starts, ignored by hardware drivers, and
    // a value the player set wins.
    setenv("LP_NUM_THREADS", softwareRasterThreads, 0);
    std::unique_ptr<SdlRuntime> runtime(new SdlRuntime());
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("the window cannot open: ") + SDL_GetError();
        return nullptr;
    }
    runtime->video_ = true;
    if (TTF_Init() != 0) {
        error = std::string("fonts cannot be used: ") + TTF_GetError();
        return nullptr;
    }
    runtime->fonts_ = true;
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        error = std::string("PNG pictures cannot be read: ") + IMG_GetError();
        return nullptr;
    }
    runtime->pictures_ = true;
    return runtime;
}

SdlRuntime::~SdlRuntime() {
    if (pictures_) {
        IMG_Quit();
    }
    if (fonts_) {
        TTF_Quit();
    }
    if (video_) {
        SDL_Quit();
    }
}

}  // namespace slime
