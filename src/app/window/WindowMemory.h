#pragma once

#include <optional>
#include <string>

#include "app/window/SdlHandles.h"
#include "app/window/WindowGeometry.h"

namespace slime {

// The window's size, place and fullscreen state kept between plain runs (WindowGeometryFile).
// Without a file name it remembers nothing: screenshots and scripts always open at the
// default size, whatever a player did with the window.
class WindowMemory {
public:
    explicit WindowMemory(std::optional<std::string> path) : path_(std::move(path)) {}

    // The geometry to open with: the one remembered, brought onto the displays there are now
    // (SDL's video must be running), or the default size, centred.
    WindowGeometry opening(int defaultWidth, int defaultHeight);
    // Follows the window's windowed rect (call after its window events).
    void follow(SDL_Window& window);
    // Writes what the window is now; a failure is told on stderr and changes nothing else.
    void keep(SDL_Window& window);

private:
    std::optional<std::string> path_;
    std::optional<WindowGeometry> windowed_;
};

}  // namespace slime
