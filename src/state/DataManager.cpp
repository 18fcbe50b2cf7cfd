/*
 * Loads the game's global values when the component is created, grants a one-time gift, and then
 * saves to the store every 5 seconds and flushes it every 60. create builds the tables and timers
 * before it loads, and adds the gift last; setUp passes the loaded damage-number switch on.
 * SaveData writes the static values itself and calls hooks for the battle, the rooms and the
 * memories. Since the values are static they outlive the component, and resetToDefaults is what
 * empties them.
 */
#include "state/DataManager.h"

#include <iostream>
#include <stdexcept>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/numbers/SaturatingMath.h"
#include "platform/store/PrefsStore.h"
#include "platform/store/StorageDurability.h"
#include "state/DNADataM.h"
#include "state/MemoryBonus.h"
#include "state/SaveClock.h"
#include "state/SavedData.h"
#include "state/StaticStr.h"
#include "state/TuningTables.h"

namespace slime {

DataManager* DataManager::mgr = nullptr;
std::vector<std::string> DataManager::AtkTypes;
BigInteger DataManager::Exp;
std::int64_t DataManager::coin = 0;
std::int64_t DataManager::dna = 0;
std::int64_t DataManager::jiyi = 0;
std::int32_t DataManager::LunhuiTimes = 0;
std::int32_t DataManager::ExtraSkillGetTimes = 0;
std::int32_t DataManager::maxlixian = 0;
std::vector<std::int64_t> DataManager::coincost;
std::vector<std::int64_t> DataManager::dnacost;
std::vector<std::int64_t> DataManager::dnacost2;
Dictionary<std::string, const UnitDataStatic*> DataManager::udsdic;
Dictionary<std::string, double> DataManager::paramdic;
Dictionary<std::string, std::int32_t> DataManager::intdic;
Dictionary<std::string, bool> DataManager::switchparamdic;
Dictionary<std::string, std::string> DataManager::ExtraSkillDic;
Dictionary<std::string, std::int32_t> DataManager::hislvdic;
Dictionary<std::string, double> DataManager::LvUpDec;
Dictionary<std::string, BigInteger> DataManager::Shuchu;
std::int32_t DataManager::AdTime = 0;
std::vector<roomleveldata> DataManager::Roomlevels;

namespace {

constexpr double savePeriodSeconds = 5;
constexpr double flushPeriodSeconds = 60;
constexpr std::int64_t giftDna = 1000000;
constexpr std::int64_t giftJiyi = 100000;

// The currencies as decimal text, the counters as integers.
void saveCurrenciesAndCounters(PrefsStore& store) {
    // Exp is a BigInteger and the other currencies are 64-bit, so they travel as text; the 32-bit
    // counters go through setInt.
    store.setString("Exp", DataManager::Exp.toString());
    store.setString("coin", std::to_string(DataManager::coin));
    store.setString("dna", std::to_string(DataManager::dna));
    store.setString("jiyi", std::to_string(DataManager::jiyi));
    store.setInt("LunhuiTimes", DataManager::LunhuiTimes);
    store.setInt("AdTime", DataManager::AdTime);
    store.setInt("ExtraSkillGetTimes", DataManager::ExtraSkillGetTimes);
}

}  // namespace

double DataManager::ExpGain() {
    // At level 20 with a memory bonus of 0.5 the result is 1 + 0.2 × 1.5 = 1.3; without the
    // research it is exactly 1.
    const double level = intdic.get("经验获取", 0);
    return 1 + level * 0.01 * (1 + MemoryBonus::getAdd(StaticStr::dnaresearchadd));
}

void DataManager::create() {
    mgr = this;
    // The order matters, since attack type 0 is melee. Names are appended, so create expects the
    // list empty, as resetToDefaults leaves it.
    AtkTypes.push_back("近战");
    AtkTypes.push_back("远程");
    Roomlevels = buildRoomLevels();
    coincost = buildRoomPrices();
    buildResearchPrices(dnacost, dnacost2);
    // The callback reads flushRetry_ when it fires, so flushRetry_ can be filled further down but
    // must exist before the first tick.
    gameObject().every(savePeriodSeconds, [this] {
        SaveData();
        // A failing flush retries on its own schedule; flushing at every save would undo it.
        if (StorageDurability::closeMayLoseWrites() && !flushRetry_->failing()) {
            flushRetry_->flush();
        }
    });
    flushRetry_.emplace([this](double seconds, std::function<void()> once) {
        return gameObject().after(seconds, std::move(once));
    });
    gameObject().every(flushPeriodSeconds, [this] { flushRetry_->flush(); });
    // Loading overwrites the currencies, so it has to come before the gift is added.
    loadthisdata();
    PrefsStore& store = PrefsStore::current();
    if (!SavedData::giftGiven()) {
        store.setInt("firstgameAAA", 1);
        // Added to the loaded amount, not assigned: 500 saved gene points become 1000500, and a
        // sum beyond the 64-bit range stops at the limit.
        dna = addSaturated(dna, giftDna);
        jiyi = addSaturated(jiyi, giftJiyi);
        // The gift goes into the store with its flag: a quit before the first save must not
        // keep the flag and lose the gift.
        store.setString("dna", std::to_string(dna));
        store.setString("jiyi", std::to_string(jiyi));
    }
    DNADataM::csh();
}

void DataManager::setUp() { onloaddone(); }

void DataManager::destroyed() {
    // Another instance may have taken over mgr by now; clearing it then would cut that one off.
    if (mgr == this) {
        mgr = nullptr;
    }
}

void DataManager::SaveData() {
    PrefsStore& store = PrefsStore::current();
    saveCurrenciesAndCounters(store);
    // The roster and the boss, once the battle has restored them: a save before that would
    // replace the saved roster with an empty one.
    if (saveBattle) saveBattle(store);
    // A hook that isn't connected is skipped, because calling an empty std::function throws.
    if (saveRooms) saveRooms(store);
    saveDictionariesAndClock(store);
    DNADataM::savedata();
    if (saveMemories) saveMemories();
}

void DataManager::saveDictionariesAndClock(PrefsStore& store) {
    store.setString("paramdic", paramdicText_.of(paramdic));
    store.setString("intdic", intdicText_.of(intdic));
    SaveClock::stamp(store);
    store.setString("switch", switchText_.of(switchparamdic));
    store.setString("ExtraSkills", extraSkillsText_.of(ExtraSkillDic));
    store.setString("hislvdic", hislvdicText_.of(hislvdic));
    store.setString("LvUpDec", lvUpDecText_.of(LvUpDec));
    store.setInt("maxlixian", maxlixian);
}

void DataManager::loadthisdata() {
    // Each value is replaced outright, not merged with what is in memory. Shuchu is neither loaded
    // here nor written by SaveData's own code.
    SavedData saved = SavedData::read();
    Exp = std::move(saved.Exp);
    coin = saved.coin;
    dna = saved.dna;
    LunhuiTimes = saved.LunhuiTimes;
    ExtraSkillGetTimes = saved.ExtraSkillGetTimes;
    jiyi = saved.jiyi;
    maxlixian = saved.maxlixian;
    AdTime = saved.AdTime;
    paramdic = std::move(saved.paramdic);
    intdic = std::move(saved.intdic);
    switchparamdic = std::move(saved.switchparamdic);
    ExtraSkillDic = std::move(saved.ExtraSkillDic);
    hislvdic = std::move(saved.hislvdic);
    LvUpDec = std::move(saved.LvUpDec);
}

void DataManager::onloaddone() {
    // A missing switch counts as false, which shows the numbers. The hook is called for false too,
    // so its receivers are set either way.
    const bool hide = switchparamdic.get("showhidedmg", false);
    if (applyDamageNumberSwitch) {
        applyDamageNumberSwitch(hide);
    }
}

void DataManager::resetToDefaults() {
    // Only the pointer is dropped, the instance lives on; when its destroyed runs later, the
    // comparison there keeps it from clearing a successor's mgr.
    mgr = nullptr;
    AtkTypes.clear();
    Exp = 0;
    coin = 0;
    dna = 0;
    jiyi = 0;
    LunhuiTimes = 0;
    ExtraSkillGetTimes = 0;
    maxlixian = 0;
    coincost.clear();
    dnacost.clear();
    dnacost2.clear();
    // Removes pointers only, as the species definitions aren't owned here; the dictionary has to
    // be wired again before species can be looked up.
    udsdic.clear();
    paramdic.clear();
    intdic.clear();
    switchparamdic.clear();
    ExtraSkillDic.clear();
    hislvdic.clear();
    LvUpDec.clear();
    Shuchu.clear();
    AdTime = 0;
    Roomlevels.clear();
}

}  // namespace slime
