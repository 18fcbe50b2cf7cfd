/*
 * Takes the windowed game from its options to an exit status. It reads the input script, begins
 * the game, starts SDL, opens the window on the game's engine, store and ads, opens the title and
 * hands control to the window's loop. A step that fails writes a line to stderr and returns at
 * once: 2 for a script that does not load, 1 for the other failures.
 */
#include "app/window/WindowApp.h"

#include <cstdlib>
#include <iostream>
#include <variant>

#include "app/GameStart.h"
#include "app/window/GameWindow.h"
#include "app/window/InputScript.h"
#include "app/window/SdlClipboard.h"
#include "app/window/SdlRuntime.h"
#include "platform/store/ShutdownSignals.h"

namespace slime {
namespace {

constexpr const char* kStoreInUseTitle = "史莱姆放置大战";
constexpr const char* kStoreInUseText =
    "游戏已经在另一个窗口中运行。\n同一份存档一次只能由一个游戏打开，请先关闭另一个窗口。";

// A variable that is set but empty counts as no display.
bool displayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    return false;
}

}  // namespace

int WindowApp::run(const AppOptions& options, const WindowOptions& window) {
    const bool offscreen = !displayAvailable();
    // With no display only a screenshot run goes on; it needs nobody to see the window.
    if (offscreen && !window.screenshotPath) {
        std::cerr << "slime: no display found; run `slime --headless` to play without a window\n";
        return 1;
    }
    std::optional<InputScript> script;
    // Read before the game begins, so a bad script ends the run before game.begin() is reached.
    if (window.scriptPath) {
        auto loaded = InputScript::load(*window.scriptPath);
        if (const auto* error = std::get_if<std::string>(&loaded)) {
            std::cerr << "slime: " << *error << '\n';
            return 2;
        }
        script = std::move(std::get<InputScript>(loaded));
    }
    installShutdownSignals();
    GameStart game;
    if (auto fault = game.begin(options, SimulatedAdSettings{})) {
        std::cerr << "slime: " << *fault << '\n';
        // A player who started the game twice needs to hear it in the game's words; scripted
        // runs have nobody to close a dialog.
        if (game.storeInUse() && !offscreen && !window.scriptPath && !window.screenshotPath) {
            SdlRuntime::showWarning(kStoreInUseTitle, kStoreInUseText);
        }
        return 1;
    }
    std::string error;
    const auto sdl = SdlRuntime::start(offscreen, error);
    if (!sdl) {
        std::cerr << "slime: " << error << '\n';
        return 1;
    }
    const SdlClipboard clipboard;
    // Declared after `game`, `sdl` and `clipboard`, so it is destroyed before them on every return
    // below.
    auto gameWindow = GameWindow::open({game.engine(), game.store(), game.ads()}, window,
                                       std::move(script), error);
    if (!gameWindow) {
        std::cerr << "slime: " << error << '\n';
        return 1;
    }
    if (auto fault = game.openTitle(options.skipTitle)) {
        std::cerr << "slime: " << *fault << '\n';
        return 1;
    }
    return gameWindow->run();
}

}  // namespace slime
