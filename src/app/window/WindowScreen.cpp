/*
 * Compares each frame's draw list with the one last shown, replays what differs and records the
 * rectangles drawn in `drawn_`. present() reads that record, so it has to follow the draw() it
 * belongs to.
 */
#include "app/window/WindowScreen.h"

#include <utility>

#include "app/window/DrawDamage.h"

namespace slime {

WindowScreen::WindowScreen(SDL_Renderer& renderer, bool keepsPixels)
    : renderer_(renderer), keepsPixels_(keepsPixels), scaled_(renderer) {}

bool WindowScreen::draw(DrawList& frame, bool lost) {
    SDL_Rect whole{0, 0, 0, 0};
    SDL_GetRendererOutputSize(&renderer_, &whole.w, &whole.h);
    drawn_.clear();
    if (!keepsPixels_) {
        if (lost || !(frame == shown_)) {
            frame.play(renderer_);
            drawn_.push_back(whole);
        }
    } else {
        // When the pixels are lost, `shown_` no longer describes the screen, so the comparison is
        // skipped and the whole output is the damage.
        const std::vector<SDL_Rect> damage =
            lost ? std::vector<SDL_Rect>{whole} : DrawDamage::between(shown_.ops(), frame.ops());
        for (const SDL_Rect& area : damage) {
            SDL_Rect onScreen;
            if (SDL_IntersectRect(&area, &whole, &onScreen)) {
                frame.play(renderer_, onScreen, scaled_);
                drawn_.push_back(onScreen);
            }
        }
    }
    // Done even when nothing was drawn, so the next comparison is always with the latest frame.
    std::swap(frame, shown_);
    return !drawn_.empty();
}

void WindowScreen::present(SDL_Window& window) {
    if (!keepsPixels_) {
        SDL_RenderPresent(&renderer_);
        return;
    }
    // The renderer draws into the window's surface; only the changed parts go to the display.
    SDL_RenderFlush(&renderer_);
    SDL_UpdateWindowSurfaceRects(&window, drawn_.data(), static_cast<int>(drawn_.size()));
}

}  // namespace slime
