/*
 * Puts process-wide state back to its defaults in two layers. The battle layer clears the
 * managers, the panel pointers and the object pools; the process layer runs the battle layer first
 * and then clears what has to survive a new battle scene, such as the settings and the designer
 * data read so far. Nothing is rebuilt here: a scene's build fills the cleared fields again
 * afterwards.
 */
#include "scenes/GameProcessState.h"

#include "ads/RewardAdPlayer.h"
#include "battle/BattleManager.h"
#include "battle/BossMemoryHooks.h"
#include "battle/FlowText.h"
#include "battle/NeverDyingBoss.h"
#include "battle/Pool.h"
#include "content/GameContent.h"
#include "platform/audio/SoundBoard.h"
#include "platform/clipboard/MemoryClipboard.h"
#include "platform/driver/DriverActions.h"
#include "platform/driver/StateReport.h"
#include "platform/store/MemoryPrefsStore.h"
#include "platform/store/StorageDurability.h"
#include "platform/text/NumberNotation.h"
#include "platform/ui/TextSize.h"
#include "progression/CitiaoShow.h"
#include "progression/DNAPanel.h"
#include "progression/DNAView.h"
#include "progression/RemIns.h"
#include "progression/RemManager.h"
#include "progression/SelectRoomPanel.h"
#include "state/DNADataM.h"
#include "state/DataManager.h"
#include "state/DontDestory.h"
#include "state/SaveTextCheck.h"
#include "state/Settings.h"
#include "ui/ConfirmDialog.h"
#include "ui/OtherPanel.h"
#include "ui/PanelControl.h"
#include "ui/TipShow.h"
#include "units/SkillManager.h"
#include "units/UnitDetail.h"

namespace slime {

void GameProcessState::resetBattle() {
    DataManager::resetToDefaults();
    DNADataM::resetToDefaults();
    RemManager::resetToDefaults();
    BattleManager::resetToDefaults();
    BossMemoryHooks::resetToDefaults();
    SkillManager::resetToDefaults();
    // These assignments only drop the pointers and destroy no object. Code that can run without a
    // battle scene has to test such a pointer for null before using it.
    PanelControl::ins = nullptr;
    OtherPanel::ins = nullptr;
    ConfirmDialog::ins = nullptr;
    DNAPanel::dnap = nullptr;
    DNAView::curunit = nullptr;
    DNAView::strdes.clear();
    SelectRoomPanel::ins = nullptr;
    RewardAdPlayer::resetToDefaults();
    Pool<FlowText>::Reset();
    Pool<TipShow>::Reset();
    Pool<RemIns>::Reset();
    Pool<CitiaoShow>::Reset();
}

void GameProcessState::reset() {
    resetBattle();
    StateReport::clear();
    DriverActions::clear();
    SaveTextCheck::setReads({});
    StorageDurability::setEvictable(false);
    StorageDurability::setCloseMayLoseWrites(false);
    DontDestory::isFirstGame = true;
    Settings::reset();
    UnitDetail::resetToDefaults();
    // GameScene::buildFrom() needs its content to outlive the scene, so a scene built from loaded
    // data must be gone before this runs.
    GameContent::forgetLoaded();
    NeverDyingBoss::resetToDefaults();
    InstalledPrefsStore::resetFallback();
    InstalledClipboard::resetFallback();
    setNotation(Notation::full);
    setTextSize(TextSize::normal);
    SoundBoard::current().forget();
}

}  // namespace slime
