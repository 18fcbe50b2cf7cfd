#pragma once

#include <cstdint>

#include "progression/CitiaoStatic.h"

namespace slime {

// One entry of a memory. It keeps its own copy of its kind: a saved entry goes on giving what
// it was made with, whatever the designer list says later.
class Citiao {
public:
    Citiao() = default;
    Citiao(const CitiaoStatic& cs, std::int32_t quality);

    CitiaoStatic data;
    // Quality; also picks the display colour.
    std::int32_t color = 0;
    std::int32_t lv = 1;
    // Experience toward the next level.
    double exp = 0;
    // Every point ever offered to the entry, before its multiplier.
    double totalexp = 0;
    double expgain = 1;

    // The bonus fraction: jiacheng × (quality × 0.1 + 1) × level.
    double gettotal() const;
    // Takes v experience (times expgain), rises as many levels as it pays for, then writes its
    // bonus into the bonus table: only the equipped memory's entries receive experience.
    void addExp(double v);
    void refresh() const;
};

}  // namespace slime
