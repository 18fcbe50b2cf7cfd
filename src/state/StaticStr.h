#pragma once

#include <array>
#include <string_view>

namespace slime {

// The ten bonus names that memory entries give and formulas look up.
struct StaticStr {
    static constexpr const char* dnagetadd = "基因点数获取提升";
    static constexpr const char* dnacostreduce = "基因点数消耗减少";
    static constexpr const char* remadd = "记忆碎片获取提升";
    static constexpr const char* skillgetreduce = "获取技能消耗减少";
    static constexpr const char* neardmgadd = "近战伤害提升";
    static constexpr const char* fardmgadd = "远程伤害提升";
    static constexpr const char* wholerebornadd = "完整轮回加成提升";
    static constexpr const char* coincostreduce = "金币消耗减少";
    static constexpr const char* dnaresearchadd = "基因研究效果提升";
    static constexpr const char* remexpadd = "词条经验获取提升";

    // The ten in table order: what a memory entry kind may be.
    static constexpr std::array<std::string_view, 10> all{
        dnagetadd, dnacostreduce,  remadd,         skillgetreduce, neardmgadd,
        fardmgadd, wholerebornadd, coincostreduce, dnaresearchadd, remexpadd};
};

}  // namespace slime
