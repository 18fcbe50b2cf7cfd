#pragma once

#include <string>
#include <string_view>

#include "platform/json/Dictionary.h"

namespace slime {

// The bonus table the equipped memory's entries fill and every formula reads: bonus name (a
// StaticStr constant) -> fraction. Static, because formulas ask before any memory exists.
class MemoryBonus {
public:
    static Dictionary<std::string, double> equipAdd;

    // The equipped memory's bonus for `id`, 0 when it gives none.
    static double getAdd(std::string_view id);
};

}  // namespace slime
