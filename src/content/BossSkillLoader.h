#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/BossSkillBase.h"

namespace slime {

// Reads bossskills.json of a data folder into boss skill assets (type "JQZH"), checking every
// field: unique ids, a positive strike period, multiplier and hit count in range, placeholders
// {0} to {2} only. A fault is a DataError naming the file, the entry and the field.
class BossSkillLoader {
public:
    static std::vector<std::unique_ptr<BossSkillBase>> load(const std::string& dir);
};

}  // namespace slime
