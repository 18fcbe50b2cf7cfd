#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/simulate/report/SimulationRun.h"

namespace slime {

// Writes the report of the runs into `dir` (created when missing): summary.md, series.csv and
// one SVG chart per value (exp.svg, gold.svg, gene-points.svg, fragments.svg, boss-index.svg).
// Each file replaces an existing one only once it is complete. The same runs always give the
// same bytes. False with a one-line `error` naming the file or folder that failed; files
// written before the failure stay.
bool writeSimulationReport(const std::vector<SimulationRun>& runs, const std::filesystem::path& dir,
                           std::string& error);

}  // namespace slime
