#include "app/window/WindowApp.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <variant>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

#include "app/GameStart.h"
#include "app/window/GameWindow.h"
#include "app/window/InputScript.h"
#include "app/window/MixerSoundBoard.h"
#include "app/window/SdlClipboard.h"
#include "app/window/SdlRuntime.h"
#include "app/window/WindowGeometry.h"
#include "app/window/WindowKeys.h"
#include "platform/driver/DriverActions.h"
#include "platform/store/ShutdownSignals.h"
#include "platform/store/SqlitePrefsStore.h"
#include "platform/store/StorageDurability.h"

namespace slime {
namespace {

constexpr const char* kStoreInUseTitle = "史莱姆放置大战";
constexpr const char* kStoreInUseText =
    "游戏已经在另一个窗口中运行。\n同一份存档一次只能由一个游戏打开，请先关闭另一个窗口。";

bool displayAvailable() {
#if defined(__EMSCRIPTEN__)
    return true;  // the page's canvas
#else
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    return false;
#endif
}

// What a playing window holds, in the order it starts (and stops in reverse).
struct Front {
    GameStart game;
    std::unique_ptr<SdlRuntime> sdl;
    std::unique_ptr<MixerSoundBoard> sound;
    std::optional<SdlClipboard> clipboard;
    std::unique_ptr<GameWindow> window;
};

#if defined(__EMSCRIPTEN__)
Front* playing = nullptr;  // the game the page plays

// In a page the browser's frame callback plays the game after run() has returned, so what it
// plays lives on until the window closes.
int play(std::unique_ptr<Front> front) {
    // The browser may drop a write still under way when the page goes.
    StorageDurability::setCloseMayLoseWrites(true);
    playing = front.release();
    emscripten_set_main_loop(
        [] {
            if (playing->window->pageFrame()) {
                return;
            }
            emscripten_cancel_main_loop();
            const int status = playing->window->saveAndFlush();
            delete playing;
            playing = nullptr;
            emscripten_force_exit(status);
        },
        0, false);
    return 0;
}
#else
int play(std::unique_ptr<Front> front) { return front->window->run(); }
#endif

}  // namespace

#if defined(__EMSCRIPTEN__)
// The page calls this when it is hidden or left, which may be the last it runs: the game is
// saved and the store flushed, and it plays on if the page comes back.
extern "C" EMSCRIPTEN_KEEPALIVE void slime_save_now() {
    if (playing != nullptr) {
        playing->window->saveAndFlush();
    }
}

// The page turns the browser's back (a phone's back button) into this: the window takes it as
// the back key, at its next frame.
extern "C" EMSCRIPTEN_KEEPALIVE void slime_back() {
    SDL_Event event{};
    event.key = WindowKeys::eventOf(GameKey::back, 0);
    SDL_PushEvent(&event);
}

// The page calls this when the browser refused to keep its storage: the backup list then warns
// that clearing the browser's data may take the saves with it.
extern "C" EMSCRIPTEN_KEEPALIVE void slime_storage_evictable() {
    StorageDurability::setEvictable(true);
}
#endif

int WindowApp::run(const AppOptions& options, const WindowOptions& window) {
    const bool offscreen = !displayAvailable();
    if (offscreen && !window.screenshotPath) {
        std::cerr << "slime: no display found; run `slime --headless` to play without a window\n";
        return 1;
    }
    std::optional<InputScript> script;
    if (window.scriptPath) {
        auto loaded = InputScript::load(*window.scriptPath);
        if (const auto* error = std::get_if<std::string>(&loaded)) {
            std::cerr << "slime: " << *error << '\n';
            return 2;
        }
        script = std::move(std::get<InputScript>(loaded));
    }
    installShutdownSignals();
    auto front = std::make_unique<Front>();
    GameStart& game = front->game;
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
    front->sdl = SdlRuntime::start(offscreen, error);
    if (!front->sdl) {
        std::cerr << "slime: " << error << '\n';
        return 1;
    }
    // Screenshots and scripts are runs with nobody to listen (a screenshot's frames run as fast
    // as they can).
    if (!window.screenshotPath && !window.scriptPath) {
        std::string note;
        front->sound = MixerSoundBoard::open(DriverActions::dataDirectory(), note);
        if (!note.empty()) std::cerr << "slime: " << note << '\n';
    }
    front->clipboard.emplace();
    WindowOptions opened = window;
#if !defined(__EMSCRIPTEN__)  // a page's canvas is as large as the page
    if (!window.screenshotPath && !window.scriptPath) {
        opened.geometryPath =
            WindowGeometryFile::pathFor(options.storePath.value_or(defaultStorePath()));
    }
#endif
    front->window = GameWindow::open({game.engine(), game.store(), game.ads()}, opened,
                                     std::move(script), error);
    if (!front->window) {
        std::cerr << "slime: " << error << '\n';
        return 1;
    }
    if (auto fault = game.openTitle(options.skipTitle)) {
        std::cerr << "slime: " << *fault << '\n';
        return 1;
    }
    return play(std::move(front));
}

}  // namespace slime
