#pragma once

#include <gtest/gtest.h>

#include <string>

#include "battle/BattleManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/store/MemoryPrefsStore.h"
#include "platform/store/PrefsStore.h"
#include "scenes/GameProcessState.h"
#include "scenes/GameScenes.h"
#include "state/DataManager.h"
#include "ui/PanelControl.h"
#include "ui/TipShow.h"
#include "units/ScrollControl.h"
#include "units/UnitDataRuntime.h"

namespace slime {

// The game's battle scene with the shipped designer data on a store in memory, started once
// per test; `restart` loads it again from what the store holds, as a new start would.
class GameOnStore : public ::testing::Test {
protected:
    GameOnStore() {
        GameProcessState::reset();
        PrefsStore::setCurrent(&store);
        engine.clock().setWall(1'798'020'000);
        registerGameScenes(engine);
    }
    ~GameOnStore() override { PrefsStore::setCurrent(nullptr); }

    void start() { engine.loadScene("Game"); }
    void restart() {
        DataManager::mgr->SaveData();
        start();
    }

    static BattleManager& battle() { return *BattleManager::ins; }
    static ScrollControl* cardOf(const std::string& id) {
        return BattleManager::battleunitsdic.get(id, nullptr);
    }
    static UnitDataRuntime& recordOf(const std::string& id) { return *cardOf(id)->runtimedata; }

    // The texts of the tips on screen, oldest first.
    static std::vector<std::string> tips() {
        std::vector<std::string> shown;
        for (const auto& child : PanelControl::ins->TipRoot->children()) {
            const auto* toast = child->getComponent<TipShow>();
            if (toast != nullptr && child->active) shown.push_back(toast->tip->text());
        }
        return shown;
    }

    MemoryPrefsStore store;
    Engine engine;
};

}  // namespace slime
