#include "progression/DNAData.h"

#include "progression/RemManager.h"
#include "progression/StaticStr.h"

namespace slime {

double DNAData::getjc(int id, double basejc) const {
    return getjc(id, basejc, RemManager::getAdd(StaticStr::dnaresearchadd));
}

double DNAData::getjc(int id, double basejc, double memoryBonus) const {
    // Only the four research indices exist; any other asks for a research nobody has.
    if (id < 0 || id >= static_cast<int>(intparams.size())) {
        return 0.0;
    }
    return static_cast<double>(intparams[static_cast<std::size_t>(id)]) * basejc *
           (memoryBonus + 1);
}

}  // namespace slime
