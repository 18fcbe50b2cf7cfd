/*
 * Tests how the window picks its renderer. The first test feeds made-up displays to the pure
 * decision softwareRasteriser; the second makes a real hidden window and compares the process's
 * memory map before and after, which shows whether a GL driver was loaded.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/window/WindowRenderer.h"

namespace slime::test {
namespace {

struct DisplayCase {
    const char* name;
    WindowRenderer::Display display;
    bool software;
};

TEST(WindowRendererTest, SoftwareRasteriserIsToldFromTheDisplay) {
    // The same flags mean different things by driver: all false is software on wayland and
    // offscreen but not on emscripten, and false, true, false is software on x11 but not on
    // wayland.
    const DisplayCase cases[] = {
        {"XvfbOrVnc", {"x11", false, true, false}, true},
        {"XorgWithACard", {"x11", true, true, false}, false},
        {"XorgAskedForSoftware", {"x11", true, true, true}, true},
        {"WaylandWithACard", {"wayland", false, true, false}, false},
        {"WaylandWithoutACard", {"wayland", false, false, false}, true},
        {"OffscreenWithoutACard", {"offscreen", false, false, false}, true},
        {"APage", {"emscripten", false, false, false}, false},
        {"Windows", {"windows", false, false, true}, false},
    };
    for (const DisplayCase& c : cases) {
        EXPECT_EQ(WindowRenderer::softwareRasteriser(c.display), c.software) << c.name;
    }
}

// Lines of this process's memory map naming a GL driver or the rasteriser's compiler.
int glDriversMapped() {
    // Only Linux has this file; elsewhere the stream fails to open and the count is 0. A library
    // usually takes several lines, so only the difference between two counts means anything.
    std::ifstream maps("/proc/self/maps");
    int found = 0;
    for (std::string line; std::getline(maps, line);) {
        if (line.find("_dri.so") != std::string::npos ||
            line.find("libLLVM") != std::string::npos ||
            line.find("libEGL_mesa") != std::string::npos ||
            line.find("libGLX_mesa") != std::string::npos) {
            ++found;
        }
    }
    return found;
}

// Without a graphics card the window draws with the software renderer, and choosing it
// starts no GL: no driver, no rasteriser is loaded on the way.
TEST(WindowRendererTest, SoftwarePathStartsNoGl) {
    if (WindowRenderer::renderNodeThere()) {
        GTEST_SKIP() << "a graphics card is there: GL is not a software rasteriser";
    }
    // Has to come before SDL_Init, which picks the video driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // Counted after SDL_Init, so that whatever the video start itself maps is not blamed on the
    // renderer.
    const int before = glDriversMapped();
    {
        // The block ends the renderer first, then the window, and both before SDL_Quit.
        WindowHandle window(SDL_CreateWindow("", 0, 0, 54, 96, SDL_WINDOW_HIDDEN));
        ASSERT_TRUE(window) << SDL_GetError();
        const WindowRenderer::Made made = WindowRenderer::make(*window);
        ASSERT_TRUE(made.renderer) << made.error;
        EXPECT_TRUE(made.keepsPixels);
        EXPECT_EQ(glDriversMapped(), before);
    }
    SDL_Quit();
}

}  // namespace
}  // namespace slime::test
