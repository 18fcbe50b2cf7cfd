/*
 * Reads single keys of the current store and turns them into typed values. The reads share one
 * pattern: an absent key quietly gives the default, while a value of the wrong kind, form or range
 * is first reported through UnreadableValues::keep with the reason and the replacement used.
 * Text-based reads go through text(), which settles absence and kind, so their callers judge only
 * the content; dictionaries build on json() in the same way.
 */
#include "state/SavedValues.h"

#include <cmath>
#include <limits>

#include "platform/json/JsonReader.h"
#include "platform/numbers/BigInteger.h"
#include "platform/store/PrefsStore.h"

namespace slime {

// An empty result means absent or already reported, so callers return their default without a
// second report. `fallback` is only wording for that report and is never returned.
std::optional<std::string> SavedValues::text(const std::string& key, const std::string& fallback) {
    const PrefsStore& store = PrefsStore::current();
    const auto kind = store.kindOf(key);
    if (!kind) {
        return std::nullopt;
    }
    if (*kind != PrefsKind::Text) {
        UnreadableValues::keep(key, "stored as a number, expected text", fallback);
        return std::nullopt;
    }
    return store.getString(key);
}

BigInteger SavedValues::bigInteger(const std::string& key) {
    const auto stored = text(key, "0");
    if (!stored) {
        return 0;
    }
    if (auto value = BigInteger::parse(*stored)) {
        return *value;
    }
    // The extra 1 leaves room for a sign, so a negative number of exactly maxDigits digits is not
    // called too long.
    UnreadableValues::keep(key,
                           stored->size() > BigInteger::maxDigits + 1
                               ? "more than " + std::to_string(BigInteger::maxDigits) + " digits"
                               : "not a decimal integer",
                           "0");
    return 0;
}

std::int64_t SavedValues::int64Text(const std::string& key) {
    const auto stored = text(key, "0");
    if (!stored) {
        return 0;
    }
    if (auto value = BigInteger::parse(*stored)) {
        // Compared before narrowing, so an outside value is reported and not clamped:
        // 9223372036854775808, one above the maximum, gives 0.
        if (*value >= std::numeric_limits<std::int64_t>::min() &&
            *value <= std::numeric_limits<std::int64_t>::max()) {
            return value->toInt64Saturated();
        }
        UnreadableValues::keep(key, "out of the 64-bit range", "0");
        return 0;
    }
    UnreadableValues::keep(key, "not a decimal integer", "0");
    return 0;
}

// Only the integer kind is accepted; the text "5" is reported, not parsed.
std::int32_t SavedValues::int32(const std::string& key) {
    const PrefsStore& store = PrefsStore::current();
    const auto kind = store.kindOf(key);
    if (!kind) {
        return 0;
    }
    if (*kind != PrefsKind::Int) {
        UnreadableValues::keep(key, "not stored as an integer", "0");
        return 0;
    }
    return store.getInt(key);
}

// A wrong kind is reported inside int32 and comes back as 0, which passes the check below, so one
// key never gets two reports.
std::int32_t SavedValues::count(const std::string& key) {
    const std::int32_t value = int32(key);
    if (value >= 0) {
        return value;
    }
    UnreadableValues::keep(key, "below 0", "0");
    return 0;
}

// Both ends are included, and a value outside gives the fallback instead of the nearest end: with
// 0 to 10 and fallback 7, a stored 11 gives 7. The fallback itself is not checked against the
// range.
std::int32_t SavedValues::int32Within(const std::string& key, std::int32_t low, std::int32_t high,
                                      std::int32_t fallback) {
    const PrefsStore& store = PrefsStore::current();
    const auto kind = store.kindOf(key);
    if (!kind) {
        return fallback;
    }
    const std::string fallbackText = std::to_string(fallback);
    if (*kind != PrefsKind::Int) {
        UnreadableValues::keep(key, "not stored as an integer", fallbackText);
        return fallback;
    }
    const std::int32_t value = store.getInt(key);
    if (value >= low && value <= high) {
        return value;
    }
    UnreadableValues::keep(key, "outside " + std::to_string(low) + " to " + std::to_string(high),
                           fallbackText);
    return fallback;
}

// `fallback` must be a valid index into `names`, because its name is looked up before the store is
// read. The match is exact, including case.
std::size_t SavedValues::choice(const std::string& key, std::span<const std::string_view> names,
                                std::size_t fallback) {
    const std::string fallbackText(names[fallback]);
    const auto stored = text(key, fallbackText);
    if (!stored) {
        return fallback;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (*stored == names[i]) return i;
    }
    std::string expected;
    for (const std::string_view name : names) {
        expected += (expected.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    }
    UnreadableValues::keep(key, "none of " + expected, fallbackText);
    return fallback;
}

// The caller gets nothing on failure and must apply what `fallback` describes itself.
std::optional<DateTime> SavedValues::dateTime(const std::string& key, const std::string& fallback) {
    const auto stored = text(key, fallback);
    if (!stored) {
        return std::nullopt;
    }
    if (auto time = parseDateTime(*stored)) {
        return time;
    }
    UnreadableValues::keep(key, "not a date and time", fallback);
    return std::nullopt;
}

bool SavedValues::booleanText(const std::string& key, bool fallback) {
    const std::string fallbackText = fallback ? "true" : "false";
    const auto stored = text(key, fallbackText);
    if (!stored) {
        return fallback;
    }
    if (*stored == "true" || *stored == "false") {
        return *stored == "true";
    }
    UnreadableValues::keep(key, "neither \"true\" nor \"false\"", fallbackText);
    return fallback;
}

// Empty text and the JSON null count as nothing saved and go unreported; only text that fails to
// parse is kept, with the parser's error.
std::optional<JsonValue> SavedValues::json(const std::string& key, const std::string& fallback) {
    const auto stored = text(key, fallback);
    if (!stored || stored->empty()) {
        return std::nullopt;
    }
    std::string error;
    auto value = parseJson(*stored, &error);
    if (!value) {
        UnreadableValues::keep(key, "not JSON: " + error, fallback);
        return std::nullopt;
    }
    if (value->isNull()) {
        return std::nullopt;
    }
    return value;
}

// Members of the wrong type are already left out and reported by dictionary(); this pass judges
// the numbers that remain. A stored -0.5 would divide a price by 0.5 and double it; as 0 it
// divides by 1.
Dictionary<std::string, double> SavedValues::reductions(const std::string& key) {
    Dictionary<std::string, double> values = dictionary<double>(key);
    bool damaged = false;
    for (auto& entry : values) {
        // The finite test is needed for NaN, which compares false with < 0 and would slip through.
        if (!std::isfinite(entry.second) || entry.second < 0) {
            entry.second = 0;
            damaged = true;
        }
    }
    // Reported once after the loop, however many members were reset.
    if (damaged) {
        UnreadableValues::keep(key, "a reduction below 0 or not a finite number",
                               "0 for those members");
    }
    return values;
}

}  // namespace slime
