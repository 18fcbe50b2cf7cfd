/*
 * Keeps the answers of the state and panel reporters and reads plain values out of them, with a
 * default where a value is absent or of another kind. state() and panel() fill two maps on first
 * use; forget() empties both and so ends every reference taken from them.
 */
#include "app/simulate/PlayerView.h"

#include "platform/driver/StateReport.h"

namespace slime {
namespace {

const JsonValue& remembered(std::map<std::string, JsonValue, std::less<>>& seen,
                            std::string_view member, JsonValue (*read)(std::string_view)) {
    auto it = seen.find(member);
    // A std::map keeps its elements in place on insertion, so one member can be held while others
    // are read.
    if (it == seen.end()) it = seen.emplace(std::string(member), read(member)).first;
    return it->second;
}

const JsonValue& nothing() {
    // Static, so the reference returned outlives the call.
    static const JsonValue null;
    return null;
}

}  // namespace

const JsonValue& PlayerView::state(std::string_view member) {
    return remembered(state_, member, StateReport::member);
}

const JsonValue& PlayerView::panel(std::string_view member) {
    return remembered(panels_, member, StateReport::panel);
}

void PlayerView::forget() {
    state_.clear();
    panels_.clear();
}

const JsonValue& PlayerView::at(const JsonValue& object, std::string_view name) {
    const JsonValue* found = object.find(name);
    return found != nullptr ? *found : nothing();
}

std::int64_t PlayerView::number(const JsonValue& value) { return value.asInt64().value_or(0); }

std::string PlayerView::text(const JsonValue& value) {
    const std::string* text = value.asString();
    return text != nullptr ? *text : std::string();
}

BigInteger PlayerView::big(const JsonValue& value) {
    // Big numbers are expected as text; other values and unparsable text give a default
    // BigInteger.
    return BigInteger::parse(text(value)).value_or(BigInteger());
}

const JsonValue* PlayerView::entry(const JsonValue& list, std::string_view key,
                                   std::string_view value) {
    for (const JsonValue& item : list.items()) {
        const std::string* found = at(item, key).asString();
        if (found != nullptr && *found == value) return &item;
    }
    return nullptr;
}

}  // namespace slime
