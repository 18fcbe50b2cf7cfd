#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/simulate/report/LineChart.h"

namespace slime {

// One legend entry: a line sample in the line's colour and dash, or a marker shape.
struct LegendEntry {
    std::string name;
    std::string colour;
    std::string dash;
    std::optional<ChartMarkerShape> marker;
};

// The legend of a chart, laid out in rows between two x positions, wrapping before an entry
// that would not fit.
class ChartLegend {
public:
    ChartLegend(const std::vector<LegendEntry>& entries, double left, double right);

    double height() const;
    // Appends the legend's SVG with its first row at `top`.
    void append(std::string& out, double top) const;

private:
    struct Placed {
        LegendEntry entry;
        double x;
        int row;
    };
    std::vector<Placed> placed_;
    int rows_ = 0;
};

}  // namespace slime
