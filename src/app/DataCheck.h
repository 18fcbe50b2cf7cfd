#pragma once

#include <optional>
#include <string>

#include "app/AppOptions.h"

namespace slime {

// The designer data check that game code registers (DriverActions::setDataValidator).
class DataCheck {
public:
    // `slime --validate-data`: 0 when the data is sound, else one line on stderr and 1.
    static int run(const AppOptions& options);
    // Before a front end loads its first scene: the fault line, or nullopt when the data is
    // sound or the game has no check.
    static std::optional<std::string> beforeStart();
};

}  // namespace slime
