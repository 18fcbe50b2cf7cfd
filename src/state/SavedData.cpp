/*
 * Fills the struct from the current store with one typed read per key, so a damaged value costs
 * its own field and the rest still load. Some keys differ from their fields: "switch" fills
 * switchparamdic and "ExtraSkills" fills ExtraSkillDic.
 */
#include "state/SavedData.h"

#include "state/SavedValues.h"

namespace slime {

SavedData SavedData::read() {
    SavedData data;
    data.Exp = SavedValues::bigInteger("Exp");
    data.coin = SavedValues::int64Text("coin");
    data.dna = SavedValues::int64Text("dna");
    data.LunhuiTimes = SavedValues::int32("LunhuiTimes");
    data.ExtraSkillGetTimes = SavedValues::int32("ExtraSkillGetTimes");
    data.jiyi = SavedValues::int64Text("jiyi");
    data.maxlixian = SavedValues::int32("maxlixian");
    // Unlike the int32 counters, a stored -3 is reported and becomes 0 here.
    data.AdTime = SavedValues::count("AdTime");
    data.paramdic = SavedValues::dictionary<double>("paramdic");
    data.intdic = SavedValues::dictionary<std::int32_t>("intdic");
    data.switchparamdic = SavedValues::dictionary<bool>("switch");
    data.ExtraSkillDic = SavedValues::dictionary<std::string>("ExtraSkills");
    data.hislvdic = SavedValues::dictionary<std::int32_t>("hislvdic");
    data.LvUpDec = SavedValues::reductions("LvUpDec");
    return data;
}

// An absent or unreadable flag reads as 0 and so as not given.
bool SavedData::giftGiven() { return SavedValues::int32("firstgameAAA") != 0; }

}  // namespace slime
