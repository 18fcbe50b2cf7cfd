#pragma once

#include <string>

#include "app/simulate/report/SimulationRun.h"

namespace slime {

// The Markdown table of a run's values at each whole game hour (the last sample at or before
// it), and at the end of the run when that falls between hours. Hours without a new sample are
// left out; a run without samples says so.
std::string hourlyTable(const SimulationRun& run);

}  // namespace slime
