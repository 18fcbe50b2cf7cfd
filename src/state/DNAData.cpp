/*
 * Looks up the current memory bonus, then leaves the arithmetic to the three-argument getjc.
 */
#include "state/DNAData.h"

#include "state/MemoryBonus.h"
#include "state/StaticStr.h"

namespace slime {

double DNAData::getjc(int id, double basejc) const {
    return getjc(id, basejc, MemoryBonus::getAdd(StaticStr::dnaresearchadd));
}

}  // namespace slime
