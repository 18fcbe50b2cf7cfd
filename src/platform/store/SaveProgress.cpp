/*
 * Pulls three facts out of a save's values and words them as one line for display. Each is read on
 * its own, so one that is absent or malformed stays empty without affecting the others.
 */
#include "platform/store/SaveProgress.h"

#include "platform/json/JsonReader.h"
#include "platform/json/JsonValue.h"
#include "platform/numbers/BigInteger.h"
#include "platform/text/OneLineText.h"

namespace slime {

namespace {

// Null both for an absent key and for one of another kind; the pointer refers into `values` and is
// valid only while that entry lives.
const std::string* textOf(const std::map<std::string, PrefsValue>& values, const char* key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<std::string>(&found->second);
}

}  // namespace

SaveProgress SaveProgress::of(const std::map<std::string, PrefsValue>& values) {
    SaveProgress progress;
    if (const std::string* boss = textOf(values, "bossdata")) {
        if (const auto json = parseJson(*boss); json && json->isObject()) {
            const JsonValue* id = json->find("bossid");
            // Index 0 counts as a boss, while a negative one leaves the field empty.
            if (const auto index = id ? id->asInt32() : std::nullopt; index && *index >= 0) {
                progress.bossid = index;
            }
        }
    }
    if (const std::string* exp = textOf(values, "Exp")) {
        progress.exp = BigInteger::parse(*exp);
    }
    if (const std::string* time = textOf(values, "systemtime")) progress.savedAt = *time;
    return progress;
}

std::string SaveProgress::describe() const {
    return "boss " + (bossid ? std::to_string(*bossid) : std::string("?")) + ", Exp " +
           (exp ? exp->toGrouped() : std::string("?")) + ", saved " +
           (savedAt.empty() ? std::string("?") : oneLineQuoted(savedAt));
}

}  // namespace slime
