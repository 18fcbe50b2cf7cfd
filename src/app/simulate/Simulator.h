#pragma once

#include "app/AppOptions.h"

namespace slime {

// `slime simulate`: one run per seed, one after another, with the progress on stderr and the
// milestones of each run on stdout, then the report (--report DIR). Returns the exit status: 0, 1
// when the game could not start, 2 for an unknown bot; a run stopped by SIGINT or SIGTERM still
// reports what it played.
class Simulator {
public:
    static int run(const AppOptions& options);
};

}  // namespace slime
