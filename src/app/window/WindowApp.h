#pragma once

#include "app/AppOptions.h"
#include "app/window/WindowOptions.h"

namespace slime {

// `slime` without --headless: opens the store, sets the clocks and the seed, starts the game
// on its title scene ("Game" when it has none) and runs the window until it is closed (or the
// screenshot is written). Returns the exit status.
class WindowApp {
public:
    static int run(const AppOptions& options, const WindowOptions& window);
};

}  // namespace slime
