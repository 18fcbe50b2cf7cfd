/*
 * Turns the memories held in RemManager's static fields into JSON for the driver. The reporters
 * are functions that read those fields when called, so they need no scene objects and can be
 * registered before any memory exists.
 */
#include "scenes/MemoryStateReport.h"

#include "platform/driver/StateReport.h"
#include "progression/RemManager.h"

namespace slime {

namespace {

// The braces around the integers reject a narrowing conversion at compile time.
JsonValue entryOf(const Citiao& entry) {
    return JsonValue::object({
        {"kind", JsonValue::string(entry.data.id)},
        {"quality", JsonValue::number(std::int64_t{entry.color})},
        {"level", JsonValue::number(std::int64_t{entry.lv})},
        {"bonus", JsonValue::number(entry.gettotal())},
    });
}

JsonValue memories() {
    JsonValue list = JsonValue::array();
    // An empty collection gives an empty array, not null. Each stored pointer is dereferenced
    // directly, so Datas must hold no null memory.
    for (const auto& [id, memory] : RemManager::Datas) {
        JsonValue entries = JsonValue::array();
        for (const Citiao& entry : memory->datas) entries.push_back(entryOf(entry));
        list.push_back(JsonValue::object({
            {"id", JsonValue::number(std::int64_t{id})},
            {"name", JsonValue::string(memory->name)},
            {"bossid", JsonValue::number(std::int64_t{memory->bossid})},
            {"equipped", JsonValue::boolean(id == RemManager::CurEquipId)},
            {"entries", std::move(entries)},
        }));
    }
    return list;
}

}  // namespace

void MemoryStateReport::registerMemories() { StateReport::addReporter("memories", memories); }

void MemoryStateReport::registerEquipId() {
    StateReport::addReporter(
        "EquipId", [] { return JsonValue::number(std::int64_t{RemManager::CurEquipId}); });
}

}  // namespace slime
