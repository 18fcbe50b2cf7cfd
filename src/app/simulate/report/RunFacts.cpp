/*
 * Supplies the display names shared by the tables and charts, so a run or milestone kind reads the
 * same in both. Kind names come from one fixed table, with a fallback for kinds it lacks.
 */
#include "app/simulate/report/RunFacts.h"

#include <array>
#include <map>

namespace slime {

namespace {

struct KindNames {
    std::string_view kind;
    std::string_view name;
    std::string_view value;
};

constexpr std::array<KindNames, 7> kKinds{{
    {"boss", "击败boss", ""},
    {"breed", "培育", ""},
    {"room", "建造孵化室", ""},
    {"reborn", "重生", "基因点"},
    {"lunhui", "简单轮回", "记忆碎片"},
    {"lunhui-whole", "完整轮回", "记忆碎片"},
    {"memory", "获得记忆", "词条"},
}};

// Returns a pointer into the constant table, or null for an unknown kind, which callers must
// check.
const KindNames* namesOf(std::string_view kind) {
    for (const KindNames& names : kKinds) {
        if (names.kind == kind) return &names;
    }
    return nullptr;
}

}  // namespace

std::vector<std::string> runLabels(const std::vector<SimulationRun>& runs) {
    std::vector<std::string> labels;
    std::map<std::string, int> seen;
    for (const SimulationRun& run : runs) {
        std::string label = run.bot + " · 种子 " + std::to_string(run.seed);
        // Counting uses the label before any suffix, and the result keeps the order of the runs,
        // so callers can pair the two by index.
        const int count = ++seen[label];
        if (count > 1) label += " (" + std::to_string(count) + ")";
        labels.push_back(label);
    }
    return labels;
}

std::string milestoneKindName(std::string_view kind) {
    const KindNames* names = namesOf(kind);
    return std::string(names ? names->name : kind);
}

// An empty result means either an unknown kind or one whose value has no name.
std::string milestoneValueName(std::string_view kind) {
    const KindNames* names = namesOf(kind);
    return std::string(names ? names->value : "");
}

}  // namespace slime
