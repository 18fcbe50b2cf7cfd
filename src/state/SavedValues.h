#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/json/Dictionary.h"
#include "platform/json/DictionaryJson.h"
#include "platform/json/JsonValue.h"
#include "platform/time/DateTime.h"
#include "state/UnreadableValues.h"

namespace slime {

class BigInteger;

// Typed reads of the saved state from the current preferences store. An absent key gives the
// key's default; a value that cannot be read gives the default too, and its stored text is
// kept (UnreadableValues) so the next save does not erase it without trace.
class SavedValues {
public:
    // Decimal text of an integer of any size; default 0.
    static BigInteger bigInteger(const std::string& key);
    // Decimal text of a signed 64-bit integer; default 0.
    static std::int64_t int64Text(const std::string& key);
    // A 32-bit integer value; default 0.
    static std::int32_t int32(const std::string& key);
    // A 32-bit count; default 0, and a count below 0 is unreadable.
    static std::int32_t count(const std::string& key);
    // The text "true" or "false"; `fallback` when absent or anything else.
    static bool booleanText(const std::string& key, bool fallback);
    // A 32-bit integer from `low` to `high`; `fallback` when absent or anything else.
    static std::int32_t int32Within(const std::string& key, std::int32_t low, std::int32_t high,
                                    std::int32_t fallback);
    // The text of one of `names`, as its index; `fallback` when absent or anything else.
    static std::size_t choice(const std::string& key, std::span<const std::string_view> names,
                              std::size_t fallback);
    // Date-time text; nothing when absent or unreadable. `fallback` names what the caller uses
    // instead, for the report.
    static std::optional<DateTime> dateTime(const std::string& key,
                                            const std::string& fallback = "no time away");
    // A JSON text; nothing when absent, empty, the JSON null, or not JSON. `fallback` names
    // what the caller uses instead, for the report.
    static std::optional<JsonValue> json(const std::string& key, const std::string& fallback);

    // A JSON object of key -> value; empty when absent. Members of the wrong type are left out
    // (and the whole text kept).
    template <class V>
    static Dictionary<std::string, V> dictionary(const std::string& key) {
        Dictionary<std::string, V> result;
        if (auto value = json(key, "an empty dictionary")) {
            if (!DictionaryJson::read(*value, result)) {
                const bool object = value->isObject();
                UnreadableValues::keep(key,
                                       object ? "a member of the wrong type" : "not a JSON object",
                                       object ? "the readable members" : "an empty dictionary");
            }
        }
        return result;
    }

    // A JSON object of key -> reduction, a fraction that divides a price by (1 + it): a member
    // that is not a finite number >= 0 counts as 0 (and the whole text is kept), so a damaged
    // save can neither make a price free nor turn it into a payment.
    static Dictionary<std::string, double> reductions(const std::string& key);

private:
    // The stored text of a text key; nothing when absent. A value of another kind is unreadable.
    static std::optional<std::string> text(const std::string& key, const std::string& fallback);
};

}  // namespace slime
