#include "scenes/GameScenes.h"

#include "platform/DriverActions.h"
#include "platform/Engine.h"
#include "scenes/GameScene.h"
#include "scenes/StateReporters.h"
#include "state/DataManager.h"
#include "state/GameContent.h"

namespace slime {

void registerGameScenes(Engine& engine) {
    DriverActions::setDataValidator(validateDesignerData);
    DriverActions::setSave([] {
        if (DataManager::mgr != nullptr) {
            DataManager::mgr->SaveData();
        }
    });
    StateReporters::registerAll();
    engine.registerScene(GameScene::name, GameScene::build);
}

}  // namespace slime
