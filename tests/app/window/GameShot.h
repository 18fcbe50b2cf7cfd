#pragma once

#include <functional>
#include <sstream>
#include <string>

#include "PngImage.h"
#include "app/window/FontBook.h"
#include "app/window/LabelTextures.h"
#include "app/window/SdlHandles.h"
#include "app/window/SpriteTextures.h"
#include "app/window/UiPainter.h"
#include "app/window/Viewport.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/engine/Engine.h"
#include "platform/store/MemoryPrefsStore.h"

namespace slime::test {

// The whole game on a store in memory, drawn by the window's painter into a surface of the
// default 540 x 960 window, as the window draws it. The caller runs TTF_Init first.
class GameShot {
public:
    static constexpr int width = 540;
    static constexpr int height = 960;

    GameShot();
    ~GameShot();
    GameShot(const GameShot&) = delete;
    GameShot& operator=(const GameShot&) = delete;

    // Loads the battle as a returning player's game opens it: no title, no tutorial.
    void startBattle();
    // Every tree of the engine, popups on top, over the window's ground colour.
    PngImage draw();
    // SLIME_SHOTS names a folder to keep the last picture in, for a person to look at.
    void keep(const std::string& name);

    MemoryPrefsStore store;
    Engine engine;
    SimulatedAdNetwork ads{[this](std::function<void()> fn) { engine.post(std::move(fn)); },
                           SimulatedAdSettings{}, Random(7)};
    FontBook fonts;

private:
    SurfaceHandle surface_;
    RendererHandle renderer_;
    std::ostringstream report_;
    SpriteTextures sprites_;
    LabelTextures labels_;
    UiPainter painter_;
    Viewport viewport_{{width, height}, {width, height}};
};

}  // namespace slime::test
