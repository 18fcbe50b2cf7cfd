#include "state/SaveClock.h"

#include <algorithm>
#include <string>

#include "platform/store/PrefsStore.h"
#include "platform/time/LocalClock.h"
#include "state/SavedValues.h"

namespace slime {

namespace {

constexpr const char* lastKey = "systemtime";
constexpr const char* latestKey = "latestsystemtime";

// A stored time read without a report: the start's read (awaySince) has reported a bad one.
std::optional<DateTime> storedTime(const PrefsStore& store, const char* key) {
    if (store.kindOf(key) != PrefsKind::Text) return std::nullopt;
    return parseDateTime(store.getString(key));
}

}  // namespace

void SaveClock::stamp(PrefsStore& store) {
    const DateTime now = localNow();
    // An older save's "systemtime" counts too, so a save already made in the future holds.
    DateTime latest = now;
    for (const char* key : {lastKey, latestKey}) {
        if (const auto stored = storedTime(store, key)) latest = std::max(latest, *stored);
    }
    store.setString(lastKey, toText(now));
    store.setString(latestKey, toText(latest));
}

std::optional<DateTime> SaveClock::awaySince() {
    const auto last = SavedValues::dateTime(lastKey);
    if (!last) return std::nullopt;
    const auto latest = SavedValues::dateTime(latestKey, "the time of the last save");
    return latest ? std::max(*last, *latest) : *last;
}

}  // namespace slime
