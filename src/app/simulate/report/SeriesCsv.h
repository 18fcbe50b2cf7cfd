#pragma once

#include <string>
#include <vector>

#include "app/simulate/report/SimulationRun.h"

namespace slime {

// Every sample of every run as CSV (RFC 4180, "\n" line ends): a header naming each column with
// its unit, then one row per run per sample, values exactly as the game held them.
std::string seriesCsv(const std::vector<SimulationRun>& runs);

}  // namespace slime
