#pragma once

#include <string>

#include "app/simulate/report/LineChart.h"

namespace slime {

// SVG path data of a marker centred on (x, y), about 12 px across.
std::string chartMarkerPath(ChartMarkerShape shape, double x, double y);

}  // namespace slime
