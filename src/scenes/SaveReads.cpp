#include "scenes/SaveReads.h"

#include "battle/BattleTeamRuntime.h"
#include "battle/BossDataRuntime.h"
#include "progression/RemStore.h"
#include "progression/RoomRecords.h"
#include "state/DNADataM.h"
#include "state/SaveTextCheck.h"
#include "ui/StartControl.h"

namespace slime {

void SaveReads::registerAll() {
    // In the order a start reads them: the title, then the battle scene's parts.
    SaveTextCheck::setReads({
        [] { (void)StartControl::savedFirstGame(); },
        [] { (void)DNADataM::savedRecords(); },
        [] { BattleTeamRuntime().loadSaved(); },
        [] { (void)BossDataRuntime::saved(); },
        [] { (void)RoomRecords::read(); },
        [] { RemStore::lookOver(); },
    });
}

}  // namespace slime
