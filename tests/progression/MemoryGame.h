#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BossDataStatic.h"
#include "platform/store/MemoryPrefsStore.h"
#include "progression/RemIns.h"
#include "progression/RemManager.h"
#include "progression/RemShow.h"
#include "scenes/GameProcessState.h"
#include "state/DataManager.h"
#include "support/StartedGame.h"

namespace slime {

// The game started on a store in memory, its memories panel in place. start() again is a
// restart on the same store.
class MemoryGame : public testing::Test {
protected:
    MemoryGame() { GameProcessState::reset(); }
    ~MemoryGame() override {
        game.reset();
        GameProcessState::reset();
    }

    void start() {
        if (game) {
            DataManager::mgr->SaveData();
            game.reset();
        }
        game.emplace(store);
    }

    RemManager& manager() const { return *RemManager::ins; }
    const BossDataStatic& boss(std::size_t i) const { return *DataManager::mgr->bossdatas.at(i); }
    RemIns& item(std::size_t i) const { return *RemManager::Objs.at(i); }

    // A memory of boss 0 whose entries are exactly `kinds`, each of quality `quality`.
    RemIns& addMemory(const std::vector<CitiaoStatic>& kinds, std::int32_t quality = 0) {
        const std::vector<CitiaoStatic> designed = manager().CitiaoStrs;
        manager().CitiaoStrs = kinds;
        manager().AddRem(static_cast<std::int32_t>(kinds.size()), quality, quality, boss(0));
        manager().CitiaoStrs = designed;
        return *RemManager::Objs.back();
    }

    static bool markerShown(const RemIns& rins) { return rins.Equip->gameObject().active; }

    MemoryPrefsStore store;
    std::optional<StartedGame> game;
};

inline const CitiaoStatic nearKind{"近战伤害提升", 1, 0.02};
inline const CitiaoStatic farKind{"远程伤害提升", 1, 0.05};
inline const CitiaoStatic expKind{"词条经验获取提升", 1, 0.5};

}  // namespace slime
