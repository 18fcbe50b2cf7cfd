#include "app/window/WindowApp.h"

#include "app/DataCheck.h"
#include "app/GameSetup.h"
#include "app/window/GameWindow.h"
#include "app/window/InputScript.h"
#include "app/window/SdlRuntime.h"
#include "platform/AdNetwork.h"
#include "platform/Engine.h"
#include "platform/PrefsStore.h"
#include "platform/SeedSource.h"
#include "platform/ShutdownSignals.h"
#include "platform/SimulatedAdNetwork.h"
#include "platform/SqlitePrefsStore.h"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <variant>

namespace slime {
namespace {

// The player's first screen; a game without a title starts in battle.
constexpr const char* titleScene = "Title";
constexpr const char* battleScene = "Game";

// Puts back the process-wide store and ad network when the window ends, before the objects
// they point to go away.
struct CurrentServices {
    CurrentServices(PrefsStore& store, AdNetwork& ads)
    {
        PrefsStore::setCurrent(&store);
        AdNetwork::setCurrent(&ads);
    }
    ~CurrentServices()
    {
        AdNetwork::setCurrent(nullptr);
        PrefsStore::setCurrent(nullptr);
    }
    CurrentServices(const CurrentServices&) = delete;
    CurrentServices& operator=(const CurrentServices&) = delete;
};

bool displayAvailable()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    return false;
}

std::optional<std::string> prepareGame(Engine& engine, const AppOptions& options)
{
    try {
        GameSetup::prepare(engine, options);
        return DataCheck::beforeStart();
    } catch (const std::exception& e) {
        return std::string("the game cannot start: ") + e.what();
    }
}

std::optional<std::string> loadFirstScene(Engine& engine)
{
    try {
        if (engine.hasScene(titleScene)) {
            engine.loadScene(titleScene);
        } else if (engine.hasScene(battleScene)) {
            engine.loadScene(battleScene);
        }
    } catch (const std::exception& e) {
        return std::string("the game cannot start: ") + e.what();
    }
    return std::nullopt;
}

}  // namespace

int WindowApp::run(const AppOptions& options, const WindowOptions& window)
{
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
    if (options.seed) {
        SeedSource::reseed(*options.seed);
    }
    // Both outlive the engine: the game's objects may hold on to them until they are destroyed.
    std::unique_ptr<SqlitePrefsStore> store;
    std::optional<SimulatedAdNetwork> ads;
    Engine engine;
    engine.clock().setWall(options.clock.value_or(localNowReal()).seconds);
    if (auto fault = prepareGame(engine, options)) {
        std::cerr << "slime: " << *fault << '\n';
        return 1;
    }
    std::string error;
    store = SqlitePrefsStore::open(options.storePath.value_or(defaultStorePath()), &error);
    if (!store) {
        std::cerr << "slime: " << error << '\n';
        return 1;
    }
    ads.emplace([&engine](std::function<void()> fn) { engine.post(std::move(fn)); },
                SimulatedAdSettings{}, Random(SeedSource::freshSeed()));
    const CurrentServices services(*store, *ads);
    const auto sdl = SdlRuntime::start(offscreen, error);
    if (!sdl) {
        std::cerr << "slime: " << error << '\n';
        return 1;
    }
    auto gameWindow = GameWindow::open({engine, *store, *ads}, window, std::move(script), error);
    if (!gameWindow) {
        std::cerr << "slime: " << error << '\n';
        return 1;
    }
    // Nothing of a failed start is flushed: the store keeps what it had.
    if (auto fault = loadFirstScene(engine)) {
        std::cerr << "slime: " << *fault << '\n';
        return 1;
    }
    return gameWindow->run();
}

}  // namespace slime
