#pragma once

#include <string>
#include <vector>

namespace slime {

enum class ChartMarkerShape { Triangle, Diamond };

// One value of a line. On a logarithmic chart `value` is the log10 of the value, and a value
// that has no logarithm (0 or less) is drawn at the floor of the axis instead.
struct ChartPoint {
    double hours = 0;
    double value = 0;
    bool atFloor = false;
};

// An event of a run shown on the time axis, such as a reset; `label` is its tooltip.
struct ChartMarker {
    double hours = 0;
    ChartMarkerShape shape = ChartMarkerShape::Triangle;
    std::string label;
};

struct ChartLine {
    std::string name;  // the legend entry
    std::vector<ChartPoint> points;
    std::vector<ChartMarker> markers;
};

struct ChartMarkerKind {
    ChartMarkerShape shape = ChartMarkerShape::Triangle;
    std::string name;
};

// A chart of values over game time, one line per run, as the report draws it.
struct LineChart {
    std::string title;
    std::string xTitle;
    std::string yTitle;
    std::string note;  // a line under the title, e.g. how zero is drawn; may be empty
    bool logarithmic = false;
    bool wholeNumbers = false;  // counts: no ticks between whole numbers
    double hoursShown = 0;      // the time axis reaches at least this far
    std::vector<ChartLine> lines;
    std::vector<ChartMarkerKind> markerKinds;  // legend of the marker shapes in use
};

}  // namespace slime
