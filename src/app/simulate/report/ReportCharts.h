#pragma once

#include <string>
#include <vector>

#include "app/simulate/report/LineChart.h"
#include "app/simulate/report/SimulationRun.h"

namespace slime {

struct ReportChart {
    std::string file;  // "exp.svg", beside the summary
    std::string name;  // what the summary calls it
    LineChart chart;
};

// The charts of the report over game time, one line per run: experience on a logarithmic
// scale, gold, gene points and fragments (logarithmic once their values span five powers of
// ten), and the bosses killed. Resets are marked on the time axis.
std::vector<ReportChart> reportCharts(const std::vector<SimulationRun>& runs);

}  // namespace slime
