#include "scenes/GameScene.h"

#include "ads/RewardAdPlayer.h"
#include "battle/BattleManager.h"
#include "content/GameContent.h"
#include "platform/audio/SoundBoard.h"
#include "platform/driver/DriverActions.h"
#include "platform/engine/Scene.h"
#include "scenes/BattleSceneBuilder.h"
#include "scenes/GameProcessState.h"
#include "state/DataManager.h"
#include "state/Settings.h"
#include "ui/PanelControl.h"
#include "units/SkillManager.h"
#include "units/UnitDataStatic.h"

namespace slime {

namespace {

const std::string& dataDirectory() {
    static const std::string builtIn = SLIME_DATA_DIR;
    const std::string& chosen = DriverActions::dataDirectory();
    return chosen.empty() ? builtIn : chosen;
}

}  // namespace

void GameScene::build(Scene& scene) {
    buildFrom(scene, GameContent::forDirectory(dataDirectory()));
}

void GameScene::buildFrom(Scene& scene, const GameContent& content) {
    GameProcessState::resetBattle();
    // A save put in place while the game runs brings its own settings.
    Settings::load();

    GameObject& dataObject = scene.root().addChild("DataManager");
    DataManager& data = dataObject.addComponent<DataManager>();
    data.udss = content.speciesList();
    DataManager::udsdic = UnitDataStatic::byId(data.udss);
    GameObject& skillObject = scene.root().addChild("SkillManager");
    skillObject.addComponent<SkillManager>().usableskilllist = content.usableskilllist;
    const BattleSceneObjects built = BattleSceneBuilder::build(scene, content, data);
    scene.root().addChild("RewardAdPlayer").addComponent<RewardAdPlayer>();
    RewardAdPlayer::showTip = &PanelControl::tip;
    SoundBoard::current().setMusic(Music::battle);

    // Cards look their extra skills up in the registry as the battle manager builds them, and
    // rooms look their species' cards up in the restored roster.
    scene.setUpOrder({&dataObject, &skillObject, &built.battle, &built.rooms});
}

}  // namespace slime
