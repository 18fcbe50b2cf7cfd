#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/window/AdScreen.h"
#include "app/window/DrawList.h"
#include "app/window/FontBook.h"
#include "app/window/FramePacer.h"
#include "app/window/LabelTextures.h"
#include "app/window/PointerBridge.h"
#include "app/window/ScriptRunner.h"
#include "app/window/SdlHandles.h"
#include "app/window/SpriteTextures.h"
#include "app/window/UiPainter.h"
#include "app/window/WindowKeys.h"
#include "app/window/WindowMemory.h"
#include "app/window/WindowOptions.h"
#include "app/window/WindowScreen.h"
#include "platform/ui/Pointer.h"

namespace slime {

class Engine;
class PrefsStore;
class SimulatedAdNetwork;
class Viewport;

// The game as a player sees and touches it: a portrait window showing the 1080 x 1920 canvas
// letterboxed, every frame drawing whatever scene the engine has, with the persistent objects
// and the ad screen on top; mouse and touch go through the core's pointer. Real time feeds
// the engine (FramePacer); a frame that would show exactly what is on screen already is not
// drawn again, and a changed one only where it changed (WindowScreen), so an idle screen costs
// next to nothing. While a screenshot is being made frames are
// a fixed 1/60 s played as fast as they draw, so a screenshot after S seconds shows the same game
// whatever the machine. Every way out (closing, SIGINT, SIGTERM, the screenshot written)
// saves the game and flushes the store.
class GameWindow {
public:
    struct Services {
        Engine& engine;
        PrefsStore& store;
        SimulatedAdNetwork& ads;
    };

    // Null, with the reason in `error`, when the window or its renderer cannot be made.
    static std::unique_ptr<GameWindow> open(Services services, const WindowOptions& options,
                                            std::optional<InputScript> script, std::string& error);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // The exit status: 0, or 1 after a fault (script, screenshot, store flush) told on stderr.
    int run();
#if defined(__EMSCRIPTEN__)
    // In a page, the browser's frame callback plays the game instead of run(): one call per
    // display frame, false once the window is to close. saveAndFlush() saves the game (unless a
    // fault stopped it) and flushes the store, as on the way out: when the window closes and
    // when the page is hidden or left; the exit status.
    bool pageFrame();
    int saveAndFlush();
#endif

private:
    GameWindow(Services services, const WindowOptions& options, std::optional<InputScript> script,
               WindowHandle window, RendererHandle renderer, bool keepsPixels, WindowMemory memory);

    // One frame; false when the window is to close.
    bool frame();
#if defined(__EMSCRIPTEN__)
    bool frameWhenDue();
#endif
    // Runs one step of the loop; a fault of the game stops it (false) and is told on stderr.
    bool guarded(bool (GameWindow::*step)());
    // Handles one event; false when it asks the window to close.
    bool handle(const SDL_Event& event, const Viewport& viewport);
    bool pumpEvents();
    // Handles events as they come until the next frame is due.
    bool waitForNextFrame();
    // Collects what the trees show into frame_, over the bars and the canvas's ground.
    void collect(const Viewport& viewport);
    // Frees what this frame's drawing no longer needs.
    void endFrame();
    bool writeShot(const std::string& path);
    void keepWallClock(double lostSeconds);
    Viewport viewport() const;
    bool shown() const;
    // Saves the game (unless it stopped on a fault) and flushes the store; the exit status.
    int finish(bool save);

    Services services_;
    WindowOptions options_;
    WindowHandle window_;
    RendererHandle renderer_;
    FontBook fonts_;
    SpriteTextures sprites_;
    LabelTextures labels_;
    UiPainter painter_;
    PointerInput gamePointer_;
    PointerBridge bridge_;
    AdScreen adScreen_;
    WindowKeys keys_;
    WindowMemory memory_;
    std::optional<ScriptRunner> script_;
    FramePacer pacer_;
    WindowScreen screen_;
    DrawList frame_;
    bool stale_ = true;  // the screen needs drawing whatever the lists say
    double lostWallSeconds_ = 0;
    bool failed_ = false;
    bool intact_ = true;  // no fault of the game stopped it: its state may be saved
};

}  // namespace slime
