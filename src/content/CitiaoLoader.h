#pragma once

#include <string>
#include <vector>

#include "progression/CitiaoStatic.h"

namespace slime {

// Reads citiao.json of a data folder: the memory entry kinds, each a bonus name of the bonus
// table (once), its experience multiplier and its bonus per level. A fault is a DataError
// naming the file, the entry and the field.
class CitiaoLoader {
public:
    static std::vector<CitiaoStatic> load(const std::string& dir);
};

}  // namespace slime
