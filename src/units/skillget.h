#pragma once

#include <cstdint>
#include <vector>

namespace slime {

class ScrollControl;
class unitskillBase;

// One offer of extra skills: the pool of skills that may be offered to a species' card.
class skillget {
public:
    std::vector<const unitskillBase*> usableskills;
    ScrollControl* unit = nullptr;

    // Up to `i` different skills of the pool, in draw order; each draw takes one of the skills
    // not drawn yet with equal chance. A pool smaller than `i` gives all of its skills (in
    // random order), an empty pool nothing. The pool itself is left as it is.
    std::vector<const unitskillBase*> getskills(std::int32_t i) const;
    // One skill of the pool with equal chance, or nullptr when the pool is empty.
    const unitskillBase* getskill() const;
};

}  // namespace slime
