#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/BossDataStatic.h"
#include "battle/BossObject.h"
#include "battle/BossSkillShow.h"
#include "battle/FlowText.h"
#include "content/GameContent.h"
#include "platform/engine/Engine.h"
#include "platform/store/MemoryPrefsStore.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "scenes/GameProcessState.h"
#include "scenes/GameScene.h"
#include "state/DataManager.h"
#include "units/ScrollControl.h"
#include "units/UnitDataRuntime.h"
#include "units/UnitDataStatic.h"
#include "units/UnitDetail.h"

namespace slime {

// The game's battle scene, built by the game's own builder from the test's species and bosses
// (designer data in memory), on a store in memory.
class BattleSceneFixture : public testing::Test {
protected:
    BattleSceneFixture() {
        GameProcessState::reset();
        PrefsStore::setCurrent(&store);
        addSpecies("s1", 0);
        addSpecies("s2", 1);
        addSpecies("s3", 0);
        addBoss("哥布林", "100", 5, 3);
        addBoss("野狼", "2000", 20, 10);
        addBoss("巨龙", "50000", 95, 0);
        engine.registerScene("BattleTest", [this](Scene& scene) { build(scene); });
    }

    ~BattleSceneFixture() override {
        GameProcessState::reset();
        PrefsStore::setCurrent(nullptr);
    }

    UnitDataStatic& addSpecies(const std::string& id, std::int32_t atkType) {
        auto& species = *speciesList.emplace_back(std::make_unique<UnitDataStatic>());
        species.BaseID = id;
        species.Name = "史莱姆" + id;
        species.atkType = atkType;
        species.defaultAttackAbility = 10;
        species.defaultLiveAbility = 10;
        species.levelhard = 1;
        species.attacktime = 1;
        species.sprite = id + ".png";
        return species;
    }

    BossDataStatic& addBoss(const std::string& name, const std::string& life, std::int32_t attack,
                            std::int32_t magic) {
        auto& boss = *bossList.emplace_back(std::make_unique<BossDataStatic>());
        boss.Name = name;
        boss.maxLife = life;
        boss.defaultAttackAbility = attack;
        boss.defaultMagicAbility = magic;
        boss.bossid = static_cast<std::int32_t>(bossList.size()) - 1;
        boss.sprite = "boss_" + std::to_string(boss.bossid) + ".png";
        boss.ExpGain = 1;
        boss.coindrop = 1000;
        return boss;
    }

    // Loads (or reloads, as a restart would) the battle scene from the store.
    void start() {
        engine.loadScene("BattleTest");
        detail = manager().DetailPanel;
    }

    BattleManager& manager() const { return *BattleManager::ins; }
    BossObject& boss() const { return *BattleManager::ins->boss; }
    ScrollControl& card(std::size_t i) const { return *manager().BattleUnits.at(i); }
    UnitDataRuntime& record(std::size_t i) const { return *card(i).runtimedata; }

    std::vector<std::string> ids(const std::vector<ScrollControl*>& cards) const {
        std::vector<std::string> result;
        for (const ScrollControl* c : cards) result.push_back(c->runtimedata->UnitBaseID);
        return result;
    }

    // The saved roster text of a game that owns `ids`, made by an earlier run.
    std::string savedRoster(const std::vector<std::string>& species) const {
        BattleTeamRuntime team;
        for (const std::string& id : species) {
            for (const auto& definition : speciesList) {
                if (definition->BaseID == id)
                    team.udrs.push_back(std::make_unique<UnitDataRuntime>(*definition));
            }
        }
        return team.logStr();
    }

    MemoryPrefsStore store;
    // The designer data of the test, in memory (declared before the engine, whose scene points
    // into it): every species is owned from the start.
    GameContent content;
    std::vector<std::unique_ptr<UnitDataStatic>>& speciesList = content.species;
    std::vector<std::unique_ptr<BossDataStatic>>& bossList = content.bosses;
    Engine engine;
    UnitDetail* detail = nullptr;

private:
    void build(Scene& scene) {
        content.udslist = content.speciesList();
        GameScene::buildFrom(scene, content);
    }
};

}  // namespace slime
