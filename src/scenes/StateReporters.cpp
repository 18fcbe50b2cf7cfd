/*
 * Registers the members of the driver's `state` answer, each as a name with a function that
 * produces its JSON when asked. Most members read static game data directly, so registering early
 * is fine: the values are those at the time of the answer. Battle, memory and panel members are
 * registered by their own reporters, called from the same place.
 */
#include "scenes/StateReporters.h"

#include "platform/audio/SoundBoard.h"
#include "platform/driver/StateReport.h"
#include "platform/json/DictionaryJson.h"
#include "progression/FuhuaRoom.h"
#include "progression/RoomData.h"
#include "progression/SelectRoomPanel.h"
#include "scenes/BattleStateReport.h"
#include "scenes/MemoryStateReport.h"
#include "scenes/OfflineDialog.h"
#include "scenes/OtherPanelStateReporter.h"
#include "scenes/PanelReporters.h"
#include "scenes/PanelStateReporter.h"
#include "state/DNADataM.h"
#include "state/DataManager.h"
#include "state/DontDestory.h"
#include "state/MemoryBonus.h"
#include "state/Settings.h"

namespace slime {

namespace {

// value is captured by reference, so it must be a variable that outlives the reporter, such as a
// static member; a temporary would dangle. The cast drops the fraction of a value that has one.
template <class Number>
void reportNumber(const char* name, const Number& value) {
    StateReport::addReporter(
        name, [&value] { return JsonValue::number(static_cast<std::int64_t>(value)); });
}

// Keeps a reference as well, so the dictionary is written out with its entries at the time of the
// answer and must stay where it is.
template <class V>
void reportDictionary(const char* name, const Dictionary<std::string, V>& dictionary) {
    StateReport::addReporter(name, [&dictionary] { return DictionaryJson::write(dictionary); });
}

// The shown rooms in list order; speed is what one pass adds, research included.
JsonValue rooms() {
    JsonValue list = JsonValue::array();
    // With no room panel the answer is an empty list, not null, so a reader can go through it
    // without a special case.
    if (SelectRoomPanel::ins == nullptr) return list;
    for (const FuhuaRoom* slot : SelectRoomPanel::ins->roomlist) {
        // data is read without a check: an entry of roomlist must have its room record, unlike the
        // slot still to be built.
        list.push_back(JsonValue::object({
            {"unitname", JsonValue::string(slot->data->unitname)},
            {"lv", JsonValue::number(std::int64_t{slot->data->lv})},
            {"speed", JsonValue::number(slot->amount())},
        }));
    }
    return list;
}

// The effects started since the last `state`, by name.
JsonValue sounds() {
    JsonValue list = JsonValue::array();
    // takeStarted hands over the effects and forgets them, so asking changes the state: a second
    // caller between two answers would take effects the next one should show.
    for (Sound sound : SoundBoard::current().takeStarted()) {
        list.push_back(JsonValue::string(std::string(soundName(sound))));
    }
    return list;
}

JsonValue music() {
    const Music heard = SoundBoard::current().audibleMusic();
    // Silence is reported as null rather than as the name of Music::none.
    return heard == Music::none ? JsonValue() : JsonValue::string(std::string(musicName(heard)));
}

}  // namespace

void StateReporters::registerAll() {
    // Exp goes out as text from its own toString, while the counters below go out as whole
    // numbers.
    StateReport::addReporter("Exp", [] { return JsonValue::string(DataManager::Exp.toString()); });
    reportNumber("coin", DataManager::coin);
    reportNumber("dna", DataManager::dna);
    reportNumber("jiyi", DataManager::jiyi);
    reportNumber("LunhuiTimes", DataManager::LunhuiTimes);
    reportNumber("AdTime", DataManager::AdTime);
    reportNumber("ExtraSkillGetTimes", DataManager::ExtraSkillGetTimes);
    reportNumber("maxlixian", DataManager::maxlixian);
    BattleStateReport::registerAll();
    // The same name is used in the `panels` answer for a different list, with prices and the slot
    // to build; the two are registered through separate calls.
    StateReport::addReporter("rooms", rooms);
    MemoryStateReport::registerMemories();
    reportDictionary("equipAdd", MemoryBonus::equipAdd);
    reportDictionary("intdic", DataManager::intdic);
    reportDictionary("hislvdic", DataManager::hislvdic);
    reportDictionary("LvUpDec", DataManager::LvUpDec);
    PanelStateReporter::registerPanel();
    MemoryStateReport::registerEquipId();
    OtherPanelStateReporter::registerPanel();
    // The per-species research levels, as they are saved.
    StateReport::addReporter("DNAUnits", [] { return DNADataM::toJson(); });
    // Functions that already return JSON are passed as they are; the lambdas wrap plain values or
    // calls.
    StateReport::addReporter("offline", OfflineDialog::shownMessage);
    StateReport::addReporter("isFirstGame",
                             [] { return JsonValue::boolean(DontDestory::isFirstGame); });
    StateReport::addReporter("settings", Settings::toJson);
    StateReport::addReporter("sounds", sounds);
    StateReport::addReporter("music", music);
    // Adds to the `panels` answer instead of `state`, so this one call sets up both.
    PanelReporters::registerAll();
}

}  // namespace slime
