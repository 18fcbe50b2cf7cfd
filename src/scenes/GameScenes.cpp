#include "scenes/GameScenes.h"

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
    StateReporters::registerAll();
    SaveReads::registerAll();
    engine.registerScene(TitleScene::name, TitleScene::build);
    engine.registerScene(GameScene::name, GameScene::build);
}

}  // namespace slime
