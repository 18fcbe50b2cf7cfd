// The reborn reset of the game state: the reward, the ticket and the order of the resets.
#include "platform/audio/SoundBoard.h"
#include "platform/numbers/SaturatingMath.h"
#include "state/DataManager.h"

namespace slime {

void DataManager::Reborn(std::int64_t aaa) {
    Exp = 0;
    coin = 0;
    if (AdTime >= 1) {
        AdTime -= 1;
        if (mgr != nullptr && mgr->showAdTickets) mgr->showAdTickets();
        aaa = addSaturated(aaa, aaa);
    }
    dna = addSaturated(dna, aaa);
    // Before the battle reset, which enters the first species in the statistics again.
    Shuchu.clear();
    if (mgr != nullptr) {
        if (mgr->restartBattle) mgr->restartBattle();
        if (mgr->emptyRooms) mgr->emptyRooms();
        mgr->SaveData();
    }
    SoundBoard::current().play(Sound::reborn);
}

}  // namespace slime
