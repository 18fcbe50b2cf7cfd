/*
 * Rebuilds a memory from parsed JSON, letting a bad part cost as little as possible. read takes
 * the memory's own members and hands each element of datas to readEntry, which needs all of its
 * members and otherwise gives nothing. The small helpers answer a missing member and one of the
 * wrong type in the same way, so callers test once. Notes is a set, so a finding that repeats
 * across entries is held once.
 */
#include "progression/RemDataJson.h"

#include <algorithm>

#include "state/StaticStr.h"

namespace slime {

namespace {

std::optional<double> numberOf(const JsonValue& object, const char* member) {
    const JsonValue* value = object.find(member);
    return value != nullptr ? value->asDouble() : std::nullopt;
}

std::optional<std::int32_t> int32Of(const JsonValue& object, const char* member) {
    const JsonValue* value = object.find(member);
    return value != nullptr ? value->asInt32() : std::nullopt;
}

const std::string* textOf(const JsonValue& object, const char* member) {
    const JsonValue* value = object.find(member);
    return value != nullptr ? value->asString() : nullptr;
}

bool knownKind(const std::string& id) {
    const auto& names = StaticStr::all;
    return std::find(names.begin(), names.end(), id) != names.end();
}

std::optional<CitiaoStatic> readKind(const JsonValue* value) {
    if (value == nullptr || !value->isObject()) return std::nullopt;
    const std::string* id = textOf(*value, "id");
    const auto expgain = numberOf(*value, "expgain");
    const auto jiacheng = numberOf(*value, "jiacheng");
    if (id == nullptr || !expgain || !jiacheng) return std::nullopt;
    return CitiaoStatic{*id, *expgain, *jiacheng};
}

}  // namespace

std::optional<Citiao> RemDataJson::readEntry(const JsonValue& value, Notes& notes) {
    if (!value.isObject()) return std::nullopt;
    const auto kind = readKind(value.find("data"));
    const auto color = int32Of(value, "color");
    const auto lv = int32Of(value, "lv");
    const auto exp = numberOf(value, "exp");
    const auto totalexp = numberOf(value, "totalexp");
    // The entry's own expgain, separate from the kind's expgain inside data.
    const auto expgain = numberOf(value, "expgain");
    if (!kind || !color || !lv || !exp || !totalexp || !expgain) return std::nullopt;
    Citiao entry(*kind, *color);
    if (!knownKind(kind->id)) notes.insert("an entry of an unknown kind");
    if (entry.color < 0) {
        notes.insert("an entry quality below 0");
        entry.color = 0;
    }
    // A saved level of 0 or -3 becomes 1; no upper bound applies.
    entry.lv = std::max(*lv, 1);
    if (*lv < 1) notes.insert("an entry level below 1");
    // The saved progress replaces whatever the constructor set from kind and quality.
    entry.exp = *exp;
    entry.totalexp = *totalexp;
    entry.expgain = *expgain;
    return entry;
}

// img stays empty here, as it is not saved; RemManager::Load fills it from bossid.
std::optional<RemData> RemDataJson::read(const JsonValue& value, Notes& notes) {
    if (!value.isObject()) return std::nullopt;
    const std::string* name = textOf(value, "name");
    const auto bossid = int32Of(value, "bossid");
    const auto maxnum = int32Of(value, "maxnum");
    const JsonValue* entries = value.find("datas");
    if (name == nullptr || !bossid) return std::nullopt;
    RemData memory;
    memory.name = *name;
    memory.bossid = *bossid;
    // An absent or null datas gives a memory without entries and no note.
    if (entries != nullptr && entries->isArray()) {
        for (const JsonValue& item : entries->items()) {
            if (auto entry = readEntry(item, notes)) {
                memory.datas.push_back(std::move(*entry));
            } else {
                notes.insert("an entry that cannot be read");
            }
        }
    } else if (entries != nullptr && !entries->isNull()) {
        notes.insert("entries that are not a list");
    }
    if (!maxnum) notes.insert("a memory without its entry count");
    // Counts only the entries that were read: of 4 saved with 1 unreadable, the count becomes 3.
    memory.maxnum = maxnum.value_or(static_cast<std::int32_t>(memory.datas.size()));
    return memory;
}

}  // namespace slime
