#pragma once

#include <memory>
#include <string>
#include <vector>

#include "units/unitskillBase.h"

namespace slime {

// Reads skills.json of a data folder into slime skill assets, checking every field: a known
// type, unique ids, the type's parameters in the ranges its formulas need, placeholders the
// type fills, and unusebaleskills naming skills of the file. A fault is a DataError naming the
// file, the entry and the field.
class SkillLoader {
public:
    static std::vector<std::unique_ptr<unitskillBase>> load(const std::string& dir);
};

}  // namespace slime
