#include "scenes/GameScenes.h"

#include "battle/BattleManager.h"
#include "content/GameContent.h"
#include "platform/driver/DriverActions.h"
#include "platform/engine/Engine.h"
#include "scenes/GameScene.h"
#include "scenes/SaveReads.h"
#include "scenes/StateReporters.h"
#include "scenes/TitleScene.h"
#include "state/DataManager.h"

namespace slime {

void registerGameScenes(Engine& engine) {
    DriverActions::setDataValidator(validateDesignerData);
    DriverActions::setSave([] {
        if (DataManager::mgr != nullptr) {
            DataManager::mgr->SaveData();
        }
    });
    // A stall the front end could not catch up on is time away, as if the game had been closed.
    engine.onTimeAway([] {
        if (BattleManager::ins != nullptr) BattleManager::ins->offline();
    });
    StateReporters::registerAll();
    SaveReads::registerAll();
    engine.registerScene(TitleScene::name, TitleScene::build);
    engine.registerScene(GameScene::name, GameScene::build);
}

}  // namespace slime
