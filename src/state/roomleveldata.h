#pragma once

#include <cstdint>

namespace slime {

// One row of the incubation-room level table: the gold needed and the hatching ability of a level.
struct roomleveldata {
    std::int64_t need = 0;
    std::int64_t ability = 0;
};

}  // namespace slime
