#pragma once

#include "platform/engine/Engine.h"
#include "platform/store/MemoryPrefsStore.h"
#include "platform/store/PrefsStore.h"
#include "scenes/GameScenes.h"

namespace slime {

// One start of the game on `store`: an engine with the game's scenes and the battle scene
// loaded (creation and set-up done). Ending it ends the engine, as quitting would.
class StartedGame {
public:
    explicit StartedGame(PrefsStore& store, std::int64_t wallClock = 1'798'020'000) {
        PrefsStore::setCurrent(&store);
        engine.clock().setWall(wallClock);
        registerGameScenes(engine);
        engine.loadScene("Game");
    }
    ~StartedGame() { PrefsStore::setCurrent(nullptr); }
    StartedGame(const StartedGame&) = delete;
    StartedGame& operator=(const StartedGame&) = delete;

    Engine engine;
};

}  // namespace slime
