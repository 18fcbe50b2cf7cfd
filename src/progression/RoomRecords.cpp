/*
 * Turns the saved room list into RoomData records and back into JSON text. read() passes each
 * array item through recordFrom and gathers two flags over the whole list, so the stored text is
 * kept aside at most once per kind of trouble. The records come back without their cards, which
 * the caller has to look up.
 */
#include "progression/RoomRecords.h"

#include <algorithm>
#include <optional>

#include "platform/json/JsonText.h"
#include "platform/json/JsonWriter.h"
#include "state/SavedValues.h"
#include "state/TuningTables.h"
#include "state/UnreadableValues.h"

namespace slime {

namespace {

constexpr const char* storeKey = "rooms";
// Rows count from 0, so the highest level is one less than the number of rows.
constexpr std::int32_t lastLevel = roomLevelRows - 1;

// One record, or nothing when its species or level cannot be read. `clamped` tells whether
// the level had to be brought into the table.
std::optional<RoomData> recordFrom(const JsonValue& value, bool& clamped) {
    const JsonValue* name = value.isObject() ? value.find("unitname") : nullptr;
    if (name == nullptr || !name->isString()) return std::nullopt;
    RoomData room;
    room.unitname = *name->asString();
    const JsonValue* level = value.find("lv");
    // A missing or null level is no error: the room keeps the default level 1. A level present but
    // not readable as an integer loses the whole record.
    if (level == nullptr || level->isNull()) return room;
    const auto stored = level->asInt64();
    if (!stored) return std::nullopt;
    // Clamped in 64 bits before the cast, so a huge number lands on the last row instead of
    // wrapping; 0 becomes 1.
    const std::int64_t kept = std::clamp<std::int64_t>(*stored, 1, lastLevel);
    // Once set the flag stays set, whatever the later records hold.
    clamped = clamped || kept != *stored;
    room.lv = static_cast<std::int32_t>(kept);
    return room;
}

}  // namespace

std::vector<RoomData> RoomRecords::read() {
    std::vector<RoomData> rooms;
    const auto saved = SavedValues::json(storeKey, "no rooms");
    if (!saved) return rooms;
    if (!saved->isArray()) {
        UnreadableValues::keep(storeKey, "not a JSON array", "no rooms");
        return rooms;
    }
    bool complete = true;
    bool clamped = false;
    for (const JsonValue& value : saved->items()) {
        if (auto room = recordFrom(value, clamped)) {
            rooms.push_back(std::move(*room));
        } else {
            complete = false;
        }
    }
    if (!complete) {
        UnreadableValues::keep(storeKey, "a room record without species or level",
                               "the readable rooms");
    }
    if (clamped) {
        UnreadableValues::keep(storeKey, "a room level outside 1 to " + std::to_string(lastLevel),
                               "the nearest level of the table");
    }
    return rooms;
}

std::string RoomRecords::write(const std::vector<std::unique_ptr<RoomData>>& rooms,
                               const std::vector<JsonValue>& setAside) {
    std::string text;
    JsonText list(text);
    list.beginArray();
    for (const auto& room : rooms) list.raw(room->savedText());
    // These share the array with the shown rooms, so the next read() takes them like any other
    // record.
    for (const JsonValue& record : setAside) list.raw(writeJson(record));
    list.endArray();
    return text;
}

}  // namespace slime
