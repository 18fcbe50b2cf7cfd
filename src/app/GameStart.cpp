/*
 * Brings a game up in two steps: begin() readies what the scenes rely on, then openTitle() loads
 * the first one. Each returns nullopt on success or a line of text on failure, and exceptions from
 * the game's setup and scene loading become such a line too. The store, save history and ad
 * network are published as process-wide services only at the end of begin(), so openTitle()
 * belongs after a begin() that succeeded. The destructor withdraws them again.
 */
#include "app/GameStart.h"

#include <exception>
#include <iostream>

#include "app/BackupCommands.h"
#include "app/DataCheck.h"
#include "platform/ads/AdNetwork.h"
#include "platform/driver/DriverActions.h"
#include "platform/random/SeedSource.h"
#include "platform/store/PrefsStore.h"
#include "scenes/GameProcessState.h"
#include "scenes/GameScenes.h"
#include "scenes/TitleScene.h"

namespace slime {
namespace {

std::string cannotStart(const std::exception& e) {
    return std::string("the game cannot start: ") + e.what();
}

}  // namespace

// servicesSet_ is raised only at the end of begin(), so a start that failed earlier clears nothing
// here.
GameStart::~GameStart() {
    // Take the services back before the objects they point to go away.
    if (servicesSet_) {
        AdNetwork::setCurrent(nullptr);
        PrefsStore::setCurrent(nullptr);
        SaveHistory::setCurrent(nullptr);
    }
}

void GameStart::forgetLastGame() { GameProcessState::reset(); }

void GameStart::prepare(Engine& engine, const AppOptions& options) {
    DriverActions::setDataDirectory(options.dataDir.value_or(SLIME_DATA_DIR));
    registerGameScenes(engine);
}

std::optional<std::string> GameStart::begin(const AppOptions& options,
                                            SimulatedAdSettings adSettings) {
    if (options.seed) {
        SeedSource::reseed(*options.seed);
    }
    engine_.clock().setWall(options.clock.value_or(localNowReal()).seconds);
    try {
        prepare(engine_, options);
        if (auto fault = DataCheck::beforeStart()) {
            return fault;
        }
    } catch (const std::exception& e) {
        return cannotStart(e);
    }
    std::string error;
    SqlitePrefsStore::OpenFailure failure = SqlitePrefsStore::OpenFailure::None;
    const std::string storePath = options.storePath.value_or(defaultStorePath());
    store_ = SqlitePrefsStore::open(storePath, &error, &failure);
    if (!store_) {
        // InUse sets storeInUse_ and returns the bare error, while Refused leaves the flag false
        // and adds the backup hint to the error.
        storeInUse_ = failure == SqlitePrefsStore::OpenFailure::InUse;
        // Backups are the way out only for a file that cannot be read.
        return failure == SqlitePrefsStore::OpenFailure::Refused
                   ? error + BackupCommands::hintFor(storePath)
                   : error;
    }
    // Backups follow the real clock: a fast-forward of game days writes a generation a real
    // minute at most, and the list shows when each was really made.
    store_->keepBackups([] { return localNowReal().seconds; });
    if (!store_->openNotice().empty()) {
        std::cerr << "slime: " << store_->openNotice() << '\n';
    }
    ads_.emplace([this](std::function<void()> fn) { engine_.post(std::move(fn)); }, adSettings,
                 Random(SeedSource::freshSeed()));
    PrefsStore::setCurrent(store_.get());
    // The history reads the real clock even when options.clock has set the engine's. Being
    // declared after the store it refers to, it is destroyed first.
    history_.emplace(*store_, [] { return localNowReal().seconds; });
    SaveHistory::setCurrent(&*history_);
    AdNetwork::setCurrent(&*ads_);
    servicesSet_ = true;
    return std::nullopt;
}

std::optional<std::string> GameStart::openTitle(bool skipTitle) {
    try {
        engine_.loadScene(TitleScene::name);
        if (skipTitle) {
            // Skipping still needs the title scene loaded first; an exception from either call
            // ends in the same catch.
            TitleScene::startAsReturningPlayer(engine_);
        }
    } catch (const std::exception& e) {
        return cannotStart(e);
    }
    return std::nullopt;
}

}  // namespace slime
