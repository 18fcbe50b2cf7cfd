#include "app/HeadlessLauncher.h"

#include "app/DataCheck.h"
#include "app/GameSetup.h"
#include "app/HeadlessDriver.h"
#include "app/InterruptibleInput.h"
#include "platform/AdNetwork.h"
#include "platform/Engine.h"
#include "platform/PrefsStore.h"
#include "platform/SeedSource.h"
#include "platform/ShutdownSignals.h"
#include "platform/SimulatedAdNetwork.h"
#include "platform/SqlitePrefsStore.h"

#include <csignal>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

namespace slime {
namespace {

// The scene the driver plays; the game registers it.
constexpr const char* startScene = "Game";

// Puts back the process-wide store and ad network when the driver ends, before the objects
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

// What the game needs before it can start: its scenes and sound designer data.
std::optional<std::string> prepareGame(Engine& engine, const AppOptions& options)
{
    try {
        GameSetup::prepare(engine, options);
        return DataCheck::beforeStart();
    } catch (const std::exception& e) {
        return std::string("the game cannot start: ") + e.what();
    }
}

std::optional<std::string> loadStartScene(Engine& engine)
{
    try {
        if (engine.hasScene(startScene)) {
            engine.loadScene(startScene);
        }
    } catch (const std::exception& e) {
        return std::string("the game cannot start: ") + e.what();
    }
    return std::nullopt;
}

}  // namespace

int HeadlessLauncher::run(const AppOptions& options)
{
    // A reader that goes away must not kill the process before the store is flushed.
    std::signal(SIGPIPE, SIG_IGN);
    installShutdownSignals();

    if (options.seed) {
        SeedSource::reseed(*options.seed);
    }
    // Both outlive the engine: the game's objects may hold on to them until they are destroyed.
    std::unique_ptr<SqlitePrefsStore> store;
    std::optional<SimulatedAdNetwork> ads;
    Engine engine;
    engine.clock().setWall(options.clock.value_or(localNowReal()).seconds);
    // Bad designer data stops the start before the store file is even opened.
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
    SimulatedAdSettings adSettings;
    adSettings.manual = true;  // the `ad ...` commands decide every load and every video
    ads.emplace([&engine](std::function<void()> fn) { engine.post(std::move(fn)); }, adSettings,
                Random(SeedSource::freshSeed()));
    const CurrentServices services(*store, *ads);
    // Nothing of a failed start is flushed: the store keeps what it had.
    if (auto fault = loadStartScene(engine)) {
        std::cerr << "slime: " << *fault << '\n';
        return 1;
    }
    InterruptibleInput input(STDIN_FILENO);
    std::istream in(&input);
    HeadlessDriver driver(engine, *store, *ads);
    return driver.run(in, std::cout, std::cerr);
}

}  // namespace slime
