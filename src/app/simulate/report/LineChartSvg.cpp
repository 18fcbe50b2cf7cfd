/*
 * Draws a line chart as one SVG document. Both axes are computed from the data and held by a Plot,
 * through which the grid, ticks, curves and markers get their coordinates, so they line up. A
 * line's index in the chart chooses its colour and dash, which ties curve, markers and legend
 * entry together. SVG paints later elements over earlier ones, so the grid is written first and
 * the curves and markers after it.
 */
#include "app/simulate/report/LineChartSvg.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "app/simulate/report/ChartAxis.h"
#include "app/simulate/report/ChartLegend.h"
#include "app/simulate/report/ChartMarkerPath.h"
#include "app/simulate/report/ReportText.h"

namespace slime {

namespace {

constexpr auto px = svgNumber;

constexpr double kWidth = 960;
constexpr double kPlotLeft = 100;
constexpr double kPlotRight = kWidth - 40;
// Under the note, a lane per run with markers, then the plot.
constexpr double kLanesTop = 68;
// 14 units with a marker half size of 6, which leaves 2 between the markers of neighbouring lanes.
constexpr double kLaneHeight = 2 * kChartMarkerHalfSize + 2;
constexpr double kPlotTopWithoutLanes = 76;
constexpr double kPlotHeight = 380;
constexpr double kTickLength = 5;
constexpr double kLegendBelowPlot = 78;
constexpr const char* kFonts =
    "'WenQuanYi Micro Hei','Noto Sans CJK SC','Source Han Sans SC',sans-serif";

// Colours told apart also by colour-blind readers; after them the lines repeat dashed.
constexpr std::array<const char*, 7> kColours{"#0072B2", "#D55E00", "#009E73", "#CC79A7",
                                              "#E69F00", "#56B4E9", "#000000"};
constexpr std::array<const char*, 3> kDashes{"", "9 4", "2 3"};

struct Stroke {
    std::string colour;
    std::string dash;
};

Stroke strokeOf(std::size_t line) {
    // The colour changes with each line and the dash after every seven: index 8 takes the second
    // colour and the second dash. From index 21 on the pairs repeat.
    return {kColours[line % kColours.size()], kDashes[line / kColours.size() % kDashes.size()]};
}

// The y range of every point: on a logarithmic chart whole decades from the smallest positive
// value, and a step below them marked 0 when some value is 0 (it has no logarithm).
ChartAxis valueAxis(const LineChart& chart) {
    std::optional<double> low;
    std::optional<double> high;
    bool anyAtFloor = false;
    for (const ChartLine& line : chart.lines) {
        for (const ChartPoint& point : line.points) {
            anyAtFloor = anyAtFloor || point.atFloor;
            // Points at the floor carry no usable value, and an infinite or NaN value would ruin
            // the range. Both are still drawn, as Plot clamps them to the axis.
            if (point.atFloor || !std::isfinite(point.value)) continue;
            // value_or makes the first usable point both the lowest and the highest.
            low = std::min(low.value_or(point.value), point.value);
            high = std::max(high.value_or(point.value), point.value);
        }
    }
    if (chart.logarithmic) {
        // Values are already logarithms here: 0.3 to 2.7 widens to the exponents 0 to 3, so the
        // axis runs from 1 to 1000. Without usable points it spans 1 to 10.
        return ChartAxis::decades(static_cast<int>(std::floor(low.value_or(0))),
                                  static_cast<int>(std::ceil(high.value_or(1))), anyAtFloor);
    }
    // The axis starts at 0 unless a value is negative, so heights can be compared from a common
    // base.
    return ChartAxis::linear(std::min(0.0, low.value_or(0)), high.value_or(1), chart.wholeNumbers);
}

ChartAxis timeAxis(const LineChart& chart) {
    double last = chart.hoursShown;
    for (const ChartLine& line : chart.lines) {
        // Only the last point is looked at, which relies on points in time order. Markers do not
        // widen the axis; one beyond its end is drawn at the right edge.
        if (!line.points.empty()) last = std::max(last, line.points.back().hours);
    }
    return ChartAxis::hours(last);
}

// Maps chart values to SVG coordinates inside the plot area. Width and height are fixed; only the
// top moves, to make room for the marker lanes.
class Plot {
public:
    Plot(ChartAxis x, ChartAxis y, double top) : x_(std::move(x)), y_(std::move(y)), top_(top) {}

    double top() const { return top_; }
    double bottom() const { return top_ + kPlotHeight; }
    double xOf(double hours) const {
        return kPlotLeft + x_.fraction(hours) * (kPlotRight - kPlotLeft);
    }
    double yOf(const ChartPoint& point) const {
        // On an axis made with a zero step, the low end is where the tick reading "0" stands.
        const double at = point.atFloor ? y_.low() : point.value;
        // SVG y grows downwards, so height is taken off the bottom: with the top at 76 the bottom
        // is 456, and a fraction of 0.25 lands at 361.
        return bottom() - y_.fraction(at) * kPlotHeight;
    }
    const ChartAxis& x() const { return x_; }
    const ChartAxis& y() const { return y_; }

private:
    ChartAxis x_;
    ChartAxis y_;
    double top_;
};

// Counts the lines that appendMarkers will give a lane; both must skip lines without markers
// alike, or the lanes would run into the plot.
std::size_t markerLanes(const LineChart& chart) {
    return static_cast<std::size_t>(
        std::count_if(chart.lines.begin(), chart.lines.end(),
                      [](const ChartLine& line) { return !line.markers.empty(); }));
}

// `content` and `extra` are written as they are: the caller escapes any text from the chart, and
// `extra` must start with a space to stay apart from the attribute before it.
void appendText(std::string& out, double x, double y, std::string_view anchor,
                std::string_view extra, std::string_view content) {
    out += "<text x=\"" + px(x) + "\" y=\"" + px(y) + "\" text-anchor=\"";
    out += anchor;
    out += "\"";
    out += extra;
    out += ">";
    out += content;
    out += "</text>\n";
}

std::string tickText(const ChartAxis::Tick& tick) {
    std::string text = xmlEscaped(tick.label);
    if (!tick.superscript.empty()) {
        // The raised part comes last in the text, so nothing after it needs to be moved back down.
        text += "<tspan dy=\"-7\" font-size=\"10\">" + xmlEscaped(tick.superscript) + "</tspan>";
    }
    return text;
}

std::string lineElement(double x1, double y1, double x2, double y2, std::string_view extra) {
    std::string line = "<line x1=\"" + px(x1) + "\" y1=\"" + px(y1) + "\" x2=\"" + px(x2) +
                       "\" y2=\"" + px(y2) + "\"";
    line += extra;
    return line + "/>\n";
}

// Wraps a tick position in a point that is not at the floor, so ticks and curves share the same
// mapping.
double yOfTick(const Plot& plot, double at) { return plot.yOf({0, at, false}); }

void appendGrid(std::string& out, const Plot& plot) {
    out += "<g class=\"grid\" stroke=\"#e3e3e3\" stroke-width=\"1\">\n";
    // Minor lines come first so that the darker lines of labelled ticks lie over them; their own
    // stroke replaces the group's colour.
    for (const double minor : plot.y().minorTicks()) {
        const double y = yOfTick(plot, minor);
        out += lineElement(kPlotLeft, y, kPlotRight, y, " class=\"minor\" stroke=\"#f2f2f2\"");
    }
    for (const ChartAxis::Tick& tick : plot.y().ticks()) {
        const double y = yOfTick(plot, tick.at);
        out += lineElement(kPlotLeft, y, kPlotRight, y, "");
    }
    for (const ChartAxis::Tick& tick : plot.x().ticks()) {
        const double x = plot.xOf(tick.at);
        out += lineElement(x, plot.top(), x, plot.bottom(), "");
    }
    out += "</g>\n";
}

void appendAxes(std::string& out, const LineChart& chart, const Plot& plot) {
    constexpr std::string_view kTickStroke = " stroke=\"#333\"";
    out += "<g class=\"axis y\" font-size=\"13\" fill=\"#333\">\n";
    for (const ChartAxis::Tick& tick : plot.y().ticks()) {
        const double y = yOfTick(plot, tick.at);
        out += lineElement(kPlotLeft - kTickLength, y, kPlotLeft, y, kTickStroke);
        appendText(out, kPlotLeft - kTickLength - 4, y + 4, "end", " class=\"tick\"",
                   tickText(tick));
    }
    // The title is placed at the origin and moved by the transform, so it turns around its own
    // anchor instead of swinging around the corner of the picture.
    appendText(out, 0, 0, "middle",
               " font-size=\"15\" transform=\"translate(26 " +
                   px((plot.top() + plot.bottom()) / 2) + ") rotate(-90)\" class=\"title\"",
               xmlEscaped(chart.yTitle));
    out += "</g>\n<g class=\"axis x\" font-size=\"13\" fill=\"#333\">\n";
    for (const ChartAxis::Tick& tick : plot.x().ticks()) {
        const double x = plot.xOf(tick.at);
        out += lineElement(x, plot.bottom(), x, plot.bottom() + kTickLength, kTickStroke);
        appendText(out, x, plot.bottom() + kTickLength + 15, "middle", " class=\"tick\"",
                   tickText(tick));
    }
    appendText(out, (kPlotLeft + kPlotRight) / 2, plot.bottom() + 50, "middle",
               " font-size=\"15\" class=\"title\"", xmlEscaped(chart.xTitle));
    out += "</g>\n";
    // The path runs down the left side and along the bottom, leaving the top and right open.
    out += "<path class=\"frame\" d=\"M" + px(kPlotLeft) + " " + px(plot.top()) + "V" +
           px(plot.bottom()) + "H" + px(kPlotRight) + "\" fill=\"none\" stroke=\"#333\"/>\n";
}

// At most four points per pixel column (its first, lowest, highest and last), so a week of
// samples draws the same line as all of them with a file a fraction of the size.
std::string polylinePoints(const ChartLine& line, const Plot& plot) {
    struct Pixel {
        double x;
        double y;
    };
    std::vector<Pixel> column;
    std::string points;
    // Writes the collected column and empties it; the points are joined by spaces across columns.
    const auto flush = [&] {
        if (column.empty()) return;
        // These are extremes in pixels, so the lowest y is the highest value on the chart. Keeping
        // both preserves short peaks and dips.
        const auto [lowest, highest] = std::minmax_element(
            column.begin(), column.end(), [](const Pixel& a, const Pixel& b) { return a.y < b.y; });
        std::vector<const Pixel*> kept{&column.front(), &*lowest, &*highest, &column.back()};
        // The pointers refer to one vector, so sorting them restores the order of the samples.
        // Duplicates become neighbours and are dropped: pixels at y 10, 12 and 14 keep only the
        // first and last, while 10, 40, 5 and 20 keep all four.
        std::sort(kept.begin(), kept.end());
        kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
        for (const Pixel* pixel : kept) {
            if (!points.empty()) points += ' ';
            points += px(pixel->x) + "," + px(pixel->y);
        }
        column.clear();
    };
    for (const ChartPoint& point : line.points) {
        const Pixel pixel{plot.xOf(point.hours), plot.yOf(point)};
        // A new whole-number x ends the column. This needs points in time order, as a column that
        // came back later would be written twice.
        if (!column.empty() && std::floor(pixel.x) != std::floor(column.front().x)) flush();
        column.push_back(pixel);
    }
    // No later point follows the last column to push it out.
    flush();
    return points;
}

// Each run with markers has a lane of its own above the plot, in legend order, so no line and
// no other run covers its resets. Reincarnations are drawn last: a reborn of the same moment
// does not hide them.
void appendMarkers(std::string& out, const LineChart& chart, const Plot& plot) {
    // The middle of the first lane, y 74; the next lane with markers is centred on 88.
    double y = kLanesTop + kChartMarkerHalfSize;
    for (std::size_t i = 0; i < chart.lines.size(); ++i) {
        if (chart.lines[i].markers.empty()) continue;
        // One pass per shape, because the later element covers the earlier: diamonds end up over
        // triangles whatever the order of the markers.
        for (const ChartMarkerShape shape :
             {ChartMarkerShape::Triangle, ChartMarkerShape::Diamond}) {
            for (const ChartMarker& marker : chart.lines[i].markers) {
                if (marker.shape != shape) continue;
                out += "<path class=\"marker\" d=\"" +
                       chartMarkerPath(shape, plot.xOf(marker.hours), y) + "\" fill=\"" +
                       strokeOf(i).colour + "\" stroke=\"#fff\" stroke-width=\"0.8\"><title>" +
                       xmlEscaped(marker.label) + "</title></path>\n";
            }
        }
        // Lines without markers have already been skipped, so they leave no empty lane.
        y += kLaneHeight;
    }
}

void appendLines(std::string& out, const LineChart& chart, const Plot& plot) {
    bool anyPoint = false;
    for (std::size_t i = 0; i < chart.lines.size(); ++i) {
        const ChartLine& line = chart.lines[i];
        // A line without points keeps its index, so the colours of the others still match the
        // legend.
        if (line.points.empty()) continue;
        anyPoint = true;
        const Stroke stroke = strokeOf(i);
        out += "<polyline class=\"series\" fill=\"none\" stroke=\"" + stroke.colour +
               "\" stroke-width=\"2\" stroke-linejoin=\"round\"" + svgDashAttribute(stroke.dash) +
               " points=\"" + polylinePoints(line, plot) + "\"/>\n";
        // A single sample is no line: a dot shows where it is.
        if (line.points.size() == 1) {
            out += "<circle cx=\"" + px(plot.xOf(line.points.front().hours)) + "\" cy=\"" +
                   px(plot.yOf(line.points.front())) + "\" r=\"3\" fill=\"" + stroke.colour +
                   "\"/>\n";
        }
    }
    // When no line has a point, the axes stand alone with a message in the middle of the plot;
    // markers are still drawn.
    if (!anyPoint) {
        appendText(out, (kPlotLeft + kPlotRight) / 2, (plot.top() + plot.bottom()) / 2, "middle",
                   " font-size=\"18\" fill=\"#888\" class=\"empty\"", "无数据");
    }
    appendMarkers(out, chart, plot);
}

}  // namespace

std::string lineChartSvg(const LineChart& chart) {
    const std::size_t lanes = markerLanes(chart);
    // Without lanes the plot starts at 76; two lanes move it to 68 + 2 × 14 + 4 = 100.
    const Plot plot(timeAxis(chart), valueAxis(chart),
                    lanes == 0 ? kPlotTopWithoutLanes : kLanesTop + lanes * kLaneHeight + 4);
    const double legendTop = plot.bottom() + kLegendBelowPlot;
    std::vector<LegendEntry> entries;
    for (std::size_t i = 0; i < chart.lines.size(); ++i) {
        // The empty marker makes the legend draw a line sample in the stroke of the curve.
        entries.push_back({chart.lines[i].name, strokeOf(i).colour, strokeOf(i).dash, {}});
    }
    for (const ChartMarkerKind& kind : chart.markerKinds) {
        // Marker shapes are shown in grey, since colour stands for the run and not for the kind of
        // event.
        entries.push_back({kind.name, "#555", "", kind.shape});
    }
    const ChartLegend legend(entries, kPlotLeft, kPlotRight);
    // The legend must be laid out before the header is written, because its number of rows decides
    // the height of the picture.
    const double height = legendTop + legend.height() + 16;

    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + px(kWidth) + "\" height=\"" +
           px(height) + "\" viewBox=\"0 0 " + px(kWidth) + " " + px(height) + "\" font-family=\"" +
           kFonts + "\">\n";
    out += "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
    appendText(out, kWidth / 2, 34, "middle",
               " font-size=\"22\" font-weight=\"bold\" fill=\"#222\" class=\"chart-title\"",
               xmlEscaped(chart.title));
    if (!chart.note.empty()) {
        appendText(out, kWidth / 2, 58, "middle", " font-size=\"13\" fill=\"#666\" class=\"note\"",
                   xmlEscaped(chart.note));
    }
    appendGrid(out, plot);
    appendAxes(out, chart, plot);
    appendLines(out, chart, plot);
    legend.append(out, legendTop);
    out += "</svg>\n";
    return out;
}

}  // namespace slime
