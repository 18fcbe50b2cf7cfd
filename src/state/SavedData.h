#pragma once

#include <cstdint>
#include <string>

#include "platform/json/Dictionary.h"
#include "platform/numbers/BigInteger.h"

namespace slime {

// The currencies, counters and dictionaries of DataManager as the current store holds them:
// the one read of them, for the game's load and for the check of a save before an import.
struct SavedData {
    BigInteger Exp;
    std::int64_t coin = 0;
    std::int64_t dna = 0;
    std::int64_t jiyi = 0;
    std::int32_t LunhuiTimes = 0;
    std::int32_t ExtraSkillGetTimes = 0;
    std::int32_t maxlixian = 0;
    std::int32_t AdTime = 0;
    Dictionary<std::string, double> paramdic;
    Dictionary<std::string, std::int32_t> intdic;
    Dictionary<std::string, bool> switchparamdic;
    Dictionary<std::string, std::string> ExtraSkillDic;
    Dictionary<std::string, std::int32_t> hislvdic;
    Dictionary<std::string, double> LvUpDec;

    // Typed reads (SavedValues): what cannot be read gives its default and is kept aside.
    static SavedData read();
    // Whether the first start's gift of genes and fragments was given ("firstgameAAA" not 0).
    static bool giftGiven();
};

}  // namespace slime
