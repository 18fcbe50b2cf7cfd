#pragma once

#include <string>
#include <vector>

#include "app/simulate/report/ReportCharts.h"
#include "app/simulate/report/SimulationRun.h"

namespace slime {

// The report's Markdown page: the runs, their charts (linked by file name, beside the page), a
// comparison of first milestones when there are several runs, and per run its milestones and
// its values at each game hour.
std::string summaryMarkdown(const std::vector<SimulationRun>& runs,
                            const std::vector<ReportChart>& charts);

}  // namespace slime
