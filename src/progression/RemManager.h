#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/json/Dictionary.h"

namespace slime {

// The memory manager. Its bonus table holds the bonuses of the equipped memory's entries; every
// formula reads it through getAdd.
class RemManager : public Component {
public:
    static RemManager* ins;
    // Bonus name (a StaticStr constant) -> fraction, for the equipped memory only.
    static Dictionary<std::string, double> equipAdd;

    // The equipped memory's bonus for `id`, 0 when it gives none. Static, because formulas ask
    // before any memory manager exists.
    static double getAdd(const std::string& id);

    // Back to a fresh process: no manager, no bonuses.
    static void resetToDefaults();
};

}  // namespace slime
