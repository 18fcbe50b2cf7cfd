#pragma once

#include <string>

#include "app/simulate/report/LineChart.h"

namespace slime {

// Half the width and height of a marker.
constexpr double kChartMarkerHalfSize = 6;

// SVG path data of a marker centred on (x, y).
std::string chartMarkerPath(ChartMarkerShape shape, double x, double y);

}  // namespace slime
