#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/JsonValue.h"
#include "progression/Citiao.h"
#include "progression/CitiaoStatic.h"

namespace slime {

class BossDataStatic;

// One memory of a killed boss: its name, its entries in creation order and the boss it
// came from (whose picture it shows).
class RemData {
public:
    RemData() = default;
    // A memory of `bds` with `entries` entries of distinct kinds drawn from `kinds`, qualities
    // drawn from [minquality, maxquality]. Asked for more entries than there are kinds, it
    // takes every kind once; `maxnum` keeps what was asked.
    RemData(std::int32_t entries, std::int32_t minquality, std::int32_t maxquality,
            const BossDataStatic& bds, const std::vector<CitiaoStatic>& kinds);

    std::int32_t maxnum = 0;
    std::string name;
    std::vector<Citiao> datas;
    // The boss picture; not saved, restored from bossid.
    std::string img;
    std::int32_t bossid = 0;

    // The same experience to every entry, in order.
    void AddExp(double v);

    // The saved form: maxnum, name, datas, bossid (entries: data, color, lv, exp, totalexp,
    // expgain).
    JsonValue toJson() const;
    // The saved form written compactly, straight to its text. Kept between saves: of a large
    // collection only the equipped memory changes, through AddExp.
    const std::string& savedText() const;
    // Drawn anew (unique in the process) whenever the saved form changes through AddExp, and
    // kept by a copy: a save that finds the stamp it wrote need not look at the text.
    std::uint64_t stamp() const { return stamp_; }

private:
    static std::uint64_t nextStamp();
    std::string writtenText() const;

    mutable std::string savedText_;
    std::uint64_t stamp_ = nextStamp();
};

}  // namespace slime
