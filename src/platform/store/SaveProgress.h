#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/numbers/BigInteger.h"
#include "platform/store/PrefsValue.h"

namespace slime {

// How far a save got, as a list of backups or an import shows it before it is loaded: the
// boss it fights, its Exp and when it was saved. What a save lacks or holds unreadably is
// left empty.
struct SaveProgress {
    std::optional<std::int32_t> bossid;  // "bossdata"'s index of the boss, from 0
    std::optional<BigInteger> exp;       // "Exp"
    std::string savedAt;                 // "systemtime" as saved

    static SaveProgress of(const std::map<std::string, PrefsValue>& values);
    // "boss 3, Exp 12,345, saved 2026-12-23 10:00:00", with "?" for what is missing.
    std::string describe() const;
};

}  // namespace slime
