#pragma once

#include <optional>

#include "platform/time/DateTime.h"

namespace slime {

class PrefsStore;

// The save's clock keys: "systemtime", the time of the last save, and "latestsystemtime", the
// latest time any save was made, which never goes down. Time away counts only beyond the
// latter, so a clock set back and then forward again cannot pay the same hours twice.
class SaveClock {
public:
    // Writes both keys for a save made now.
    static void stamp(PrefsStore& store);
    // Where the time away starts: the later of the two keys. Nothing when "systemtime" is absent
    // or unreadable; a save without "latestsystemtime" (an older one) counts from "systemtime".
    static std::optional<DateTime> awaySince();
};

}  // namespace slime
