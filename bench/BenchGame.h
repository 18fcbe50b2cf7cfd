#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

// The Game scene built in the benchmark's own process over a store (which keeps
// what the game saved for the next start), torn down as a fresh process would find it.
#include "battle/BattleManager.h"
#include "platform/driver/DriverActions.h"
#include "platform/engine/Engine.h"
#include "platform/store/MemoryPrefsStore.h"
#include "progression/FuhuaRoom.h"
#include "progression/SelectRoomPanel.h"
#include "scenes/GameProcessState.h"
#include "scenes/GameScenes.h"
#include "state/DataManager.h"
#include "units/UnitDataStatic.h"

namespace slime::bench {

class BenchGame {
public:
    explicit BenchGame(PrefsStore& store) {
        GameProcessState::reset();
        PrefsStore::setCurrent(&store);
        engine_.emplace();
        DriverActions::setDataDirectory(SLIME_DATA_DIR);
        registerGameScenes(*engine_);
        engine_->loadScene("Game");
    }
    ~BenchGame() {
        engine_.reset();
        GameProcessState::reset();
        PrefsStore::setCurrent(nullptr);
    }
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    Engine& engine() { return *engine_; }

    // A card for every designer species not yet in the roster.
    static void ownEverySpecies() {
        for (const UnitDataStatic* species : DataManager::mgr->udss) {
            if (!BattleManager::battleunitsdic.contains(species->BaseID)) {
                BattleManager::ins->testmake(*species);
            }
        }
    }

    // A roster of `count` cards: the first one the game gives, every designer species, then
    // copies of the last species under new ids, which the returned list keeps. Below the
    // number of species it owns only the first `count` of them.
    static std::vector<std::unique_ptr<UnitDataStatic>> ownCards(std::size_t count) {
        std::vector<std::unique_ptr<UnitDataStatic>> copies;
        const auto& roster = BattleManager::ins->BattleUnits;
        for (const UnitDataStatic* species : DataManager::mgr->udss) {
            if (roster.size() >= count) return copies;
            if (!BattleManager::battleunitsdic.contains(species->BaseID)) {
                BattleManager::ins->testmake(*species);
            }
        }
        while (roster.size() < count) {
            auto copy = std::make_unique<UnitDataStatic>(*DataManager::mgr->udss.back());
            copy->BaseID = "copy" + std::to_string(copies.size());
            BattleManager::ins->testmake(*copies.emplace_back(std::move(copy)));
        }
        return copies;
    }

    // `count` incubation rooms built through the rooms panel, one species after another.
    static void buildRooms(int count) {
        SelectRoomPanel& rooms = *SelectRoomPanel::ins;
        const auto& roster = BattleManager::ins->BattleUnits;
        for (int i = 0; i < count; ++i) {
            rooms.selectvoid(*rooms.curroom);
            DataManager::coin = std::numeric_limits<std::int64_t>::max();
            rooms.confirmclick();
            rooms.selectunitover(*roster[static_cast<std::size_t>(i) % roster.size()]);
            // The next build goes to the new empty slot.
            rooms.curroom = rooms.content->children().back()->getComponent<FuhuaRoom>();
        }
    }

private:
    std::optional<Engine> engine_;
};

}  // namespace slime::bench
