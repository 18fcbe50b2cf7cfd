/*
 * Reads the memory entry kinds of citiao.json in file order. readKind accepts an id only if it is
 * in StaticStr::all and bounds both numbers, while load keeps an index of the ids seen so far to
 * refuse repeats.
 */
#include "content/CitiaoLoader.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "content/DataReader.h"
#include "platform/text/OneLineText.h"
#include "state/StaticStr.h"

namespace slime {

namespace {

// Large enough for any design, small enough that no level of an entry overflows a bonus.
constexpr double largest = 1e6;

double fraction(const DataEntry& entry, const char* field) {
    const double value = entry.number(field);
    // NaN would slip through both range comparisons, so isfinite is needed as well; 0 and 1000000
    // themselves are accepted.
    if (!std::isfinite(value) || value < 0 || value > largest)
        entry.fail(field, "must be a number from 0 to 1000000");
    return value;
}

CitiaoStatic readKind(const DataEntry& entry) {
    entry.onlyFields({"id", "expgain", "jiacheng"});
    CitiaoStatic kind;
    kind.id = entry.text("id");
    const auto& names = StaticStr::all;
    if (std::find(names.begin(), names.end(), kind.id) == names.end())
        entry.fail("id", oneLineQuoted(kind.id) + " is not one of the ten bonus names");
    kind.expgain = fraction(entry, "expgain");
    kind.jiacheng = fraction(entry, "jiacheng");
    return kind;
}

}  // namespace

std::vector<CitiaoStatic> CitiaoLoader::load(const std::string& dir) {
    const DataReader reader(dir, "citiao.json");
    std::vector<CitiaoStatic> kinds;
    std::map<std::string, std::size_t> indexOf;
    const auto entries = reader.entries("id");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        kinds.push_back(readKind(entries[i]));
        // emplace leaves an existing id's index alone, so if entries 0 and 3 share an id, the
        // fault is raised on entry 3 and names entry 0.
        if (auto [it, added] = indexOf.emplace(kinds.back().id, i); !added)
            entries[i].fail("id", "is already the id of entry " + std::to_string(it->second));
    }
    return kinds;
}

}  // namespace slime
