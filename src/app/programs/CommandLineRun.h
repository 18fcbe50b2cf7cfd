#pragma once

#include "app/AppOptions.h"

namespace slime {

// Every form of the command line that needs no window: the simulator, the data check, export
// and import, the backups and the headless driver. Both programs run them from here, so
// slime-headless does what slime does without its window instead of ignoring an option.
class CommandLineRun {
public:
    // Whether the options leave the program to the window: none of the forms above.
    static bool wantsWindow(const AppOptions& options);
    // Runs the form the options ask for, the headless driver when they name none. Exit status.
    static int run(const AppOptions& options);
};

}  // namespace slime
