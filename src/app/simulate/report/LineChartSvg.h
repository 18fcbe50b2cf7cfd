#pragma once

#include <string>

#include "app/simulate/report/LineChart.h"

namespace slime {

// The chart as a standalone SVG document (UTF-8): title, axes with ticks and titles, grid, one
// coloured polyline per line, markers and a legend below the plot. The same chart always gives
// the same bytes.
std::string lineChartSvg(const LineChart& chart);

}  // namespace slime
