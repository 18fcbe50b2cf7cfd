#pragma once

#include "app/AppOptions.h"

namespace slime {

// `slime --headless`: opens the store, sets the clocks and the seed, starts the game and runs
// the driver on stdin/stdout. Returns the exit status.
class HeadlessLauncher {
public:
    static int run(const AppOptions& options);
};

}  // namespace slime
