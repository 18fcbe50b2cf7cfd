/*
 * Carries the window's rect from one run to the next. Opening loads it and fits it to the
 * displays, following updates it while the window is windowed, and keeping writes it out with the
 * current fullscreen state. Without a path, nothing is read or written.
 */
#include "app/window/WindowMemory.h"

#include <iostream>
#include <vector>

namespace slime {
namespace {

std::vector<DisplayArea> displayAreas() {
    std::vector<DisplayArea> areas;
    // A failed count is negative, so the list stays empty and onScreen leaves the geometry as it
    // was.
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect usable{};
        if (SDL_GetDisplayUsableBounds(i, &usable) == 0 && usable.w > 0 && usable.h > 0) {
            areas.push_back({usable.x, usable.y, usable.w, usable.h});
        }
    }
    return areas;
}

// Neither fullscreen nor maximised nor minimised: the rect a player gave the window.
bool windowed(SDL_Window& window) {
    constexpr Uint32 notWindowed =
        SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED;
    return (SDL_GetWindowFlags(&window) & notWindowed) == 0;
}

}  // namespace

WindowGeometry WindowMemory::opening(int defaultWidth, int defaultHeight) {
    // These positions are SDL's markers for centring, not coordinates, so they are not put in
    // windowed_.
    const WindowGeometry centred{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, defaultWidth,
                                 defaultHeight, false};
    if (!path_) return centred;
    std::string problem;
    const auto remembered = WindowGeometryFile::read(*path_, problem);
    if (!problem.empty()) std::cerr << "slime: " << problem << '\n';
    if (!remembered) return centred;
    // Held from the start, so a run spent wholly in fullscreen still writes back the earlier
    // windowed rect.
    windowed_ = WindowGeometryFile::onScreen(*remembered, displayAreas());
    return *windowed_;
}

void WindowMemory::follow(SDL_Window& window) {
    if (!path_ || !windowed(window)) return;
    WindowGeometry now;
    SDL_GetWindowPosition(&window, &now.x, &now.y);
    SDL_GetWindowSize(&window, &now.width, &now.height);
    windowed_ = now;
}

void WindowMemory::keep(SDL_Window& window) {
    if (!path_) return;
    follow(window);
    // No windowed rect was ever seen, so there is nothing to write.
    if (!windowed_) return;
    WindowGeometry kept = *windowed_;
    kept.fullscreen = (SDL_GetWindowFlags(&window) & SDL_WINDOW_FULLSCREEN) != 0;
    std::string error;
    if (!WindowGeometryFile::write(*path_, kept, error)) {
        std::cerr << "slime: the window's size and place are not kept: " << error << '\n';
    }
}

}  // namespace slime
