#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "battle/BossDataStatic.h"

namespace slime {

class BossSkillBase;

// Reads bosses.json of a data folder into boss definitions in fight order, checking every
// field: types, ranges, bossid equal to the entry's index, lives as decimal digits, picture
// names, skills named by the BaseID of one of `skills`, memories of at most `entryKinds`
// entries (each entry of a memory takes a kind of its own). A fault is a DataError naming the
// file, the entry and the field.
class BossLoader {
public:
    static std::vector<std::unique_ptr<BossDataStatic>> load(
        const std::string& dir, const std::vector<const BossSkillBase*>& skills = {},
        std::size_t entryKinds = std::numeric_limits<std::size_t>::max());
};

}  // namespace slime
