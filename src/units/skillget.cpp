/*
 * Draws random skills from a pool without changing it: a multiple draw removes each pick from a
 * working copy, while a single draw indexes the pool itself.
 */
#include "units/skillget.h"

#include <algorithm>

#include "platform/random/Random.h"

namespace slime {

namespace {

// Every draw has its own generator from a fresh seed.
std::size_t drawIndex(std::size_t size) {
    Random draw(SeedSource::freshSeed());
    return static_cast<std::size_t>(draw.range(0, static_cast<int>(size)));
}

}  // namespace

std::vector<const unitskillBase*> skillget::getskills(std::int32_t i) const {
    std::vector<const unitskillBase*> work = usableskills;
    // A negative count becomes zero, since casting it straight to size_t would give a huge one.
    const std::size_t wanted = i > 0 ? static_cast<std::size_t>(i) : 0;
    std::vector<const unitskillBase*> result;
    result.reserve(std::min(wanted, work.size()));
    while (result.size() < wanted && !work.empty()) {
        const auto k = static_cast<std::ptrdiff_t>(drawIndex(work.size()));
        result.push_back(work[static_cast<std::size_t>(k)]);
        work.erase(work.begin() + k);
    }
    return result;
}

const unitskillBase* skillget::getskill() const {
    // drawIndex has no valid index to give for a size of zero.
    if (usableskills.empty()) return nullptr;
    return usableskills[drawIndex(usableskills.size())];
}

}  // namespace slime
