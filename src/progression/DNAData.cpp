#include "progression/DNAData.h"

#include "progression/RemManager.h"
#include "progression/StaticStr.h"

namespace slime {

double DNAData::getjc(int id, double basejc) const {
    // Only the four research indices exist; any other asks for a research nobody has.
    if (id < 0 || id >= static_cast<int>(intparams.size())) {
        return 0.0;
    }
    const double memoryBonus = RemManager::getAdd(StaticStr::dnaresearchadd);
    return static_cast<double>(intparams[static_cast<std::size_t>(id)]) * basejc *
           (memoryBonus + 1);
}

}  // namespace slime
