/*
 * Defines the one shared bonus table; an id without an entry reads as 0.0.
 */
#include "state/MemoryBonus.h"

namespace slime {

Dictionary<std::string, double> MemoryBonus::equipAdd;

double MemoryBonus::getAdd(std::string_view id) { return equipAdd.get(id, 0.0); }

}  // namespace slime
