#pragma once

#include <memory>
#include <string>
#include <vector>

#include "units/UnitDataStatic.h"
#include "units/unitskillBase.h"

namespace slime {

// Reads species.json of a data folder into species definitions, checking every field: types,
// ranges the formulas need, unique ids and names, picture names, skills named by the BaseID of
// one of `skills`. A fault is a DataError.
class SpeciesLoader {
public:
    static std::vector<std::unique_ptr<UnitDataStatic>> load(
        const std::string& dir, const std::vector<std::unique_ptr<unitskillBase>>& skills);
};

}  // namespace slime
