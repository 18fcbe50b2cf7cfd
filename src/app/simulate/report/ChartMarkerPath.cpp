/*
 * Writes a marker's outline as a closed SVG path, an upright triangle or, for any other shape, a
 * diamond.
 */
#include "app/simulate/report/ChartMarkerPath.h"

#include "app/simulate/report/ReportText.h"

namespace slime {

std::string chartMarkerPath(ChartMarkerShape shape, double x, double y) {
    const double s = kChartMarkerHalfSize;
    if (shape == ChartMarkerShape::Triangle) {
        // SVG y grows downwards: centred on (100, 50), the tip is at y 44 and the base at 54.2.
        return "M" + svgNumber(x) + " " + svgNumber(y - s) + "L" + svgNumber(x + s) + " " +
               svgNumber(y + s * 0.7) + "H" + svgNumber(x - s) + "Z";
    }
    return "M" + svgNumber(x) + " " + svgNumber(y - s) + "L" + svgNumber(x + s) + " " +
           svgNumber(y) + "L" + svgNumber(x) + " " + svgNumber(y + s) + "L" + svgNumber(x - s) +
           " " + svgNumber(y) + "Z";
}

}  // namespace slime
