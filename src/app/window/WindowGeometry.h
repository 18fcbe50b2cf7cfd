#pragma once

#include <optional>
#include <span>
#include <string>

namespace slime {

// Where the window was and how large, in the screen's units: the rect it had while windowed,
// and whether it was fullscreen. A plain run keeps it in a file of its own beside the store
// (`<store>.window`), never in the save: an export or an import carries no window with it.
struct WindowGeometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool fullscreen = false;

    bool operator==(const WindowGeometry&) const = default;
};

// A display's usable bounds (the screen less its task bars).
struct DisplayArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class WindowGeometryFile {
public:
    static std::string pathFor(const std::string& storePath) { return storePath + ".window"; }

    // The geometry the file holds; nullopt when there is none, with `problem` (one line) set
    // when a file is there that holds no geometry (the window then opens at its default).
    static std::optional<WindowGeometry> read(const std::string& path, std::string& problem);
    // Writes the file anew (through a temporary, never through a link); false with `error`.
    static bool write(const std::string& path, const WindowGeometry& geometry, std::string& error);

    // The geometry on screen: wholly inside the display it overlaps most (the first one when
    // it overlaps none, as after that monitor was unplugged), no larger than that display.
    static WindowGeometry onScreen(WindowGeometry geometry, std::span<const DisplayArea> displays);
};

}  // namespace slime
