/*
 * Turns the live battle state into JSON for the state report. Registration hands over two
 * functions, not values, so each call reads BattleManager::ins afresh and follows whichever battle
 * exists then. The roster goes through one helper per species record, while the boss is written
 * out in place.
 */
#include "scenes/BattleStateReport.h"

#include "battle/BattleManager.h"
#include "battle/BossDataStatic.h"
#include "battle/BossObject.h"
#include "platform/driver/StateReport.h"
#include "units/UnitDataStatic.h"
#include "units/unitskillBase.h"

namespace slime {

namespace {

// Dereferences unitbase unchecked, so a record must have its static data linked before it is
// reported. A species without an extra skill still gets the ExtraSkill key, with an empty value,
// so the set of keys stays the same.
JsonValue speciesEntry(const UnitDataRuntime& record) {
    return JsonValue::object({
        {"UnitBaseID", JsonValue::string(record.UnitBaseID)},
        {"Name", JsonValue::string(record.unitbase->Name)},
        {"lv1", JsonValue::number(std::int64_t{record.lv1})},
        {"lv2", JsonValue::number(std::int64_t{record.lv2})},
        {"lv", JsonValue::number(std::int64_t{record.lv()})},
        {"Count", JsonValue::number(record.Count)},
        {"attackAbility", JsonValue::number(record.attackAbility)},
        {"liveAbility", JsonValue::number(record.liveAbility)},
        {"attackType", JsonValue::number(std::int64_t{record.attackType})},
        {"ExtraSkill",
         record.ExtraSkill != nullptr ? JsonValue::string(record.ExtraSkill->BaseID) : JsonValue()},
    });
}

JsonValue roster() {
    JsonValue list = JsonValue::array();
    if (BattleManager::ins == nullptr) return list;
    list.reserve(BattleManager::ins->team.udrs.size());
    for (const auto& record : BattleManager::ins->team.udrs) list.push_back(speciesEntry(*record));
    return list;
}

JsonValue currentBoss() {
    const BattleManager* battle = BattleManager::ins;
    // The order matters, as each test guards the pointer followed by the next. dataStatic is
    // tested too because the name below is read through it.
    if (battle == nullptr || battle->boss == nullptr || battle->boss->bdr.dataStatic == nullptr)
        return {};
    const BossDataRuntime& boss = battle->boss->bdr;
    return JsonValue::object({
        {"bossid", JsonValue::number(std::int64_t{boss.bossid})},
        {"Name", JsonValue::string(boss.dataStatic->Name)},
        {"life", JsonValue::string(boss.life.toString())},
        {"attack", JsonValue::number(boss.attack)},
        {"magic", JsonValue::number(boss.magic)},
    });
}

}  // namespace

void BattleStateReport::registerAll() {
    StateReport::addReporter("roster", roster);
    StateReport::addReporter("boss", currentBoss);
}

}  // namespace slime
