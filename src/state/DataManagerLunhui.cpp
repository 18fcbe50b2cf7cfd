// The reincarnation reset of the game state, simple or complete, in the order that makes the
// first boss after a complete one already carry the raised difficulty.
#include <limits>

#include "platform/audio/SoundBoard.h"
#include "platform/numbers/SaturatingMath.h"
#include "state/DNADataM.h"
#include "state/DataManager.h"

namespace slime {

namespace {

void countUp(std::int32_t& counter) {
    if (counter < std::numeric_limits<std::int32_t>::max()) ++counter;
}

}  // namespace

void DataManager::Lunhui(std::int64_t aaa, bool iswhole) {
    Exp = 0;
    coin = 0;
    dna = 0;
    if (AdTime >= 1) {
        AdTime -= 1;
        if (mgr != nullptr && mgr->showAdTickets) mgr->showAdTickets();
        aaa = multiplySaturated(aaa, 2);
    }
    if (iswhole) {
        countUp(LunhuiTimes);
        ExtraSkillGetTimes = 0;
        for (const auto& [species, level] : hislvdic) {
            LvUpDec[species] += level * 0.001;
        }
        countUp(maxlixian);
        aaa = multiplySaturated(aaa, 10);
    }
    Shuchu.clear();
    hislvdic.clear();
    intdic.clear();
    DNADataM::clear();
    if (mgr != nullptr && mgr->restartBattle) mgr->restartBattle();
    if (mgr != nullptr && mgr->emptyRooms) mgr->emptyRooms();
    jiyi = addSaturated(jiyi, aaa);
    if (mgr != nullptr && mgr->showFirstPanel) mgr->showFirstPanel();
    if (mgr != nullptr) mgr->SaveData();
    SoundBoard::current().play(Sound::reincarnation);
}

}  // namespace slime
