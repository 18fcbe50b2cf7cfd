#include <limits>
#include <string_view>
#include <utility>

#include "platform/json/JsonWriter.h"
#include "units/UnitDataRuntime.h"

namespace slime {

namespace {

bool fail(std::string* error, std::string reason) {
    if (error != nullptr) *error = std::move(reason);
    return false;
}

std::string quoted(std::string_view name) { return "member \"" + std::string(name) + "\""; }

// Reads one member with `read` (a checked JsonValue read), or reports what it should have been.
template <class T, class Read>
bool readMember(const JsonValue& record, std::string_view name, std::string_view what, Read read,
                T& out, std::string* error) {
    const JsonValue* value = record.find(name);
    const auto found = value != nullptr ? read(*value) : std::nullopt;
    if (!found) return fail(error, quoted(name) + " is missing or not " + std::string(what));
    out = *found;
    return true;
}

// A window must come back exactly as saved: 101 integer entries.
template <class T, class ReadEntry>
bool readWindow(const JsonValue& record, std::string_view name, ReadEntry readEntry,
                std::vector<T>& out, std::string* error) {
    const JsonValue* value = record.find(name);
    if (value == nullptr || !value->isArray()) {
        return fail(error, quoted(name) + " is missing or not an array");
    }
    if (value->size() != UnitDataRuntime::windowSize) {
        return fail(error, quoted(name) + " holds " + std::to_string(value->size()) +
                               " entries instead of " +
                               std::to_string(UnitDataRuntime::windowSize));
    }
    out.clear();
    out.reserve(UnitDataRuntime::windowSize);
    for (std::size_t i = 0; i < value->size(); ++i) {
        auto entry = readEntry(value->items()[i]);
        if (!entry) {
            return fail(error, "entry " + std::to_string(i) + " of " + quoted(name) +
                                   " is not an integer in range");
        }
        out.push_back(std::move(*entry));
    }
    return true;
}

std::optional<BigInteger> readBigInteger(const JsonValue& value) {
    const std::string* text = value.rawNumber();
    return text != nullptr ? BigInteger::parse(*text) : std::nullopt;
}

std::optional<std::int64_t> readInt64(const JsonValue& value) { return value.asInt64(); }

std::optional<std::int32_t> readInt32(const JsonValue& value) { return value.asInt32(); }

// The members after the leading ones, in saved order.
constexpr const char* costWindowName = "levelcost";
constexpr const char* attackWindowName = "atkgrow";
constexpr const char* lifeWindowName = "lifegrow";
constexpr const char* levelName = "lv";

JsonValue costWindow(const std::vector<BigInteger>& window) {
    JsonValue costs = JsonValue::array();
    costs.reserve(window.size());
    for (const BigInteger& cost : window) costs.push_back(JsonValue::numberText(cost.toString()));
    return costs;
}

JsonValue growWindow(const std::vector<std::int64_t>& window) {
    JsonValue ups = JsonValue::array();
    ups.reserve(window.size());
    for (std::int64_t up : window) ups.push_back(JsonValue::number(up));
    return ups;
}

std::optional<std::string> readText(const JsonValue& value) {
    const std::string* text = value.asString();
    return text != nullptr ? std::optional<std::string>(*text) : std::nullopt;
}

}  // namespace

JsonValue UnitDataRuntime::leadingMembers() const {
    JsonValue record = JsonValue::object();
    record.set("lv1", JsonValue::number(std::int64_t{lv1}));
    record.set("lv2", JsonValue::number(std::int64_t{lv2}));
    record.set("Count", JsonValue::number(Count));
    record.set("attackAbility", JsonValue::number(attackAbility));
    record.set("liveAbility", JsonValue::number(liveAbility));
    record.set("UnitBaseID", JsonValue::string(UnitBaseID));
    return record;
}

JsonValue UnitDataRuntime::toJson() const {
    JsonValue record = leadingMembers();
    record.set(costWindowName, costWindow(levelcost));
    record.set(attackWindowName, growWindow(atkgrow));
    record.set(lifeWindowName, growWindow(lifegrow));
    record.set(levelName, JsonValue::number(std::int64_t{lv()}));
    return record;
}

void UnitDataRuntime::appendSaved(std::string& out) const {
    if (!written_ || written_->levelcost != levelcost || written_->atkgrow != atkgrow ||
        written_->lifegrow != lifegrow) {
        std::string text;
        for (const auto& [name, window] : {std::pair{costWindowName, costWindow(levelcost)},
                                           std::pair{attackWindowName, growWindow(atkgrow)},
                                           std::pair{lifeWindowName, growWindow(lifegrow)}}) {
            text += ",\"";
            text += name;
            text += "\":";
            text += writeJson(window);
        }
        written_ = WrittenWindows{levelcost, atkgrow, lifegrow, std::move(text)};
    }
    std::string leading = writeJson(leadingMembers());
    leading.pop_back();  // the closing brace: the windows and the level follow
    out += leading;
    out += written_->text;
    out += ",\"";
    out += levelName;
    out += "\":";
    out += std::to_string(lv());
    out += '}';
}

std::optional<UnitDataRuntime> UnitDataRuntime::fromJson(const JsonValue& json,
                                                         std::string* error) {
    if (!json.isObject()) {
        fail(error, "a unit record must be an object");
        return std::nullopt;
    }
    UnitDataRuntime record;
    // "lv" is derived from the two levels and is not read back.
    const bool complete =
        readMember(json, "lv1", "a 32-bit integer", readInt32, record.lv1, error) &&
        readMember(json, "lv2", "a 32-bit integer", readInt32, record.lv2, error) &&
        readMember(json, "Count", "a 64-bit integer", readInt64, record.Count, error) &&
        readMember(json, "attackAbility", "a 64-bit integer", readInt64, record.attackAbility,
                   error) &&
        readMember(json, "liveAbility", "a 64-bit integer", readInt64, record.liveAbility, error) &&
        readMember(json, "UnitBaseID", "a text", readText, record.UnitBaseID, error) &&
        readWindow(json, costWindowName, readBigInteger, record.levelcost, error) &&
        readWindow(json, attackWindowName, readInt64, record.atkgrow, error) &&
        readWindow(json, lifeWindowName, readInt64, record.lifegrow, error);
    if (!complete) return std::nullopt;
    // The game never writes these; a record holding them was damaged.
    const std::int64_t total = std::int64_t{record.lv1} + record.lv2 - 1;
    if (record.lv1 < 1 || record.lv2 < 1 || total > std::numeric_limits<std::int32_t>::max()) {
        fail(error,
             "levels \"lv1\" and \"lv2\" must be at least 1 and their total a 32-bit integer");
        return std::nullopt;
    }
    if (record.Count < 0) {
        fail(error, quoted("Count") + " must not be negative");
        return std::nullopt;
    }
    return record;
}

}  // namespace slime
