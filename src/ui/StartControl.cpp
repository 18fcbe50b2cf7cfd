/*
 * Prepares the title screen from the saved first-game flag and, on the start button, records that
 * the title was left and loads the battle scene.
 */
#include "ui/StartControl.h"

#include "platform/ads/AdNetwork.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/Label.h"
#include "state/DontDestory.h"
#include "state/SavedValues.h"

namespace slime {

void StartControl::create() {
    // Without a network nothing ever loads; the game plays on without videos.
    if (AdNetwork* network = AdNetwork::current()) {
        network->init({kAdAppId, kAdAppName}, nullptr);
    }
    DontDestory::isFirstGame = savedFirstGame();
    if (DontDestory::isFirstGame && btntext != nullptr) btntext->setText("开始游戏");
}

void StartControl::ClickStart() {
    // Only the stored value changes; DontDestory::isFirstGame keeps what create() read, so
    // TestMask::setUp() can still see a first game after the title.
    PrefsStore::current().setString("firstgame", "false");
    gameObject().engine().loadScene("Game");
}

bool StartControl::savedFirstGame() { return SavedValues::booleanText("firstgame", true); }

}  // namespace slime
