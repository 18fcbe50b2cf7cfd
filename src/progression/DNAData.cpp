/*
 * Feeds the current memory bonus for gene research into the overload that does the arithmetic.
 */
#include "progression/DNAData.h"

#include "progression/RemManager.h"
#include "progression/StaticStr.h"

namespace slime {

double DNAData::getjc(int id, double basejc) const {
    return getjc(id, basejc, RemManager::getAdd(StaticStr::dnaresearchadd));
}

}  // namespace slime
