#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/engine/Engine.h"
#include "platform/store/SaveHistory.h"
#include "platform/store/SqlitePrefsStore.h"

namespace slime {

// The start both front ends share: the seed, the clocks, the designer data, the store, the ad
// network, the process-wide services and the first scene. Each step answers the line for
// stderr when it fails; nothing of a failed start is flushed, so the store keeps what it had.
class GameStart {
public:
    GameStart() = default;
    GameStart(const GameStart&) = delete;
    GameStart& operator=(const GameStart&) = delete;
    ~GameStart();

    // What every front end (and the data check) does before its first scene: tell the game
    // where its data is and let it register its scenes and hooks.
    static void prepare(Engine& engine, const AppOptions& options);
    // Forgets what the last game of this process left behind (its statics), so that the next
    // start is the game's first in a fresh process, as each run of the simulator needs.
    static void forgetLastGame();

    // Everything up to the first scene. Bad designer data stops it before the store is opened.
    std::optional<std::string> begin(const AppOptions& options, SimulatedAdSettings adSettings);
    // The title screen, or through it straight into the battle (--skip-title).
    std::optional<std::string> openTitle(bool skipTitle);

    Engine& engine() { return engine_; }
    SqlitePrefsStore& store() { return *store_; }
    SimulatedAdNetwork& ads() { return *ads_; }
    // Whether begin() failed because another copy of the game has the store open.
    bool storeInUse() const { return storeInUse_; }

private:
    // Declared before the engine so that they outlive it: the game's objects may hold on to
    // them until they are destroyed.
    std::unique_ptr<SqlitePrefsStore> store_;
    std::optional<SaveHistory> history_;
    std::optional<SimulatedAdNetwork> ads_;
    Engine engine_;
    bool servicesSet_ = false;
    bool storeInUse_ = false;
};

}  // namespace slime
