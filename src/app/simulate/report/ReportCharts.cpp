#include "app/simulate/report/ReportCharts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "app/simulate/report/DecimalText.h"
#include "app/simulate/report/ReportText.h"
#include "app/simulate/report/RunFacts.h"
#include "app/simulate/report/SampleColumns.h"

namespace slime {

namespace {

constexpr double kSecondsPerHour = 3600;
// A linear chart of values spanning more decades than this shows only its last hours.
constexpr double kWidestLinearDecades = 5;

// LogarithmicWhenWide is decided per chart from the values of all runs together, so the lines of
// one chart share a scale.
enum class Scale { Linear, Logarithmic, LogarithmicWhenWide };

struct ChartKind {
    const char* column;
    const char* file;
    const char* title;
    const char* unit;  // in the y title after the name, or ""
    Scale scale;
    // The highest value so far instead of the value: resets send the boss fought back to the
    // first, and the chart of how far a run has come should not fall with them.
    bool highestSoFar = false;
};

constexpr std::array<ChartKind, 6> kCharts{{
    {"exp", "exp.svg", "经验", "", Scale::Logarithmic},
    {"gold", "gold.svg", "金币", "", Scale::LogarithmicWhenWide},
    {"gene_points", "gene-points.svg", "基因点", "", Scale::LogarithmicWhenWide},
    {"memory_fragments", "fragments.svg", "记忆碎片", "", Scale::LogarithmicWhenWide},
    {"bosses_killed", "boss-index.svg", "已击败boss", "个", Scale::Linear},
    {"boss_id", "best-boss.svg", "到达过的最远boss", "编号", Scale::Linear, true},
}};

// Every readable value of one column of a run in time order, in log10 or as it is; unreadable
// text and times are left out (the CSV still has them).
std::vector<ChartPoint> pointsOf(const SimulationRun& run, const SampleColumn& column,
                                 bool logarithmic) {
    std::vector<ChartPoint> points;
    for (const SimulationSample* timed : timedSamples(run)) {
        const SimulationSample& sample = *timed;
        const std::string text = column.text(sample);
        if (!isDecimalInteger(text)) continue;
        const double hours = sample.gameSeconds / kSecondsPerHour;
        if (logarithmic) {
            // A readable value without a logarithm is kept as a point marked as lying on the
            // floor; the 0 stored with it is a placeholder, not the logarithm of 1.
            const std::optional<double> log = decimalLog10(text);
            points.push_back({hours, log.value_or(0), !log});
        } else {
            points.push_back({hours, decimalValue(text), false});
        }
    }
    return points;
}

// True when the positive values of the column span so many powers of ten that a linear chart
// would flatten all but its largest ones.
bool spansManyDecades(const std::vector<SimulationRun>& runs, const SampleColumn& column) {
    std::optional<double> low;
    std::optional<double> high;
    for (const SimulationRun& run : runs) {
        for (const ChartPoint& point : pointsOf(run, column, true)) {
            // Floor points carry a placeholder value that would distort the range.
            if (point.atFloor) continue;
            // The first point seeds both ends, because value_or falls back to the point itself.
            low = std::min(low.value_or(point.value), point.value);
            high = std::max(high.value_or(point.value), point.value);
        }
    }
    // Both ends are set together, so testing one is enough. Values of 10 and 1000000 have
    // logarithms 1 and 6, and that difference of 5 already counts as wide. With no positive value
    // the answer is false and the chart stays linear.
    return low && *high - *low >= kWidestLinearDecades;
}

// Only resets get a shape; the other milestone kinds return nothing and so leave no marker on the
// charts.
std::optional<ChartMarkerShape> markerShapeOf(const std::string& kind) {
    if (kind == "reborn") return ChartMarkerShape::Triangle;
    if (kind == "lunhui" || kind == "lunhui-whole") return ChartMarkerShape::Diamond;
    return std::nullopt;
}

// The tip starts with the run's label, which tells apart markers of different runs on the same
// time axis.
std::vector<ChartMarker> markersOf(const SimulationRun& run, const std::string& label) {
    std::vector<ChartMarker> markers;
    for (const SimulationMilestone& milestone : run.milestones) {
        const auto shape = markerShapeOf(milestone.kind);
        if (!shape || !std::isfinite(milestone.gameSeconds)) continue;
        std::string tip = label + " " + milestoneKindName(milestone.kind) + " " +
                          gameTimeText(milestone.gameSeconds);
        if (!milestone.value.empty()) {
            tip +=
                " " + milestoneValueName(milestone.kind) + " " + readableDecimal(milestone.value);
        }
        markers.push_back({milestone.gameSeconds / kSecondsPerHour, *shape, tip});
    }
    return markers;
}

// Lists only shapes that occur, so the legend explains nothing absent. Any shape other than the
// triangle counts as 轮回, so a further shape would need its own case here.
std::vector<ChartMarkerKind> markerKindsOf(const std::vector<ChartLine>& lines) {
    bool reborn = false;
    bool lunhui = false;
    for (const ChartLine& line : lines) {
        for (const ChartMarker& marker : line.markers) {
            (marker.shape == ChartMarkerShape::Triangle ? reborn : lunhui) = true;
        }
    }
    std::vector<ChartMarkerKind> kinds;
    if (reborn) kinds.push_back({ChartMarkerShape::Triangle, "重生"});
    if (lunhui) kinds.push_back({ChartMarkerShape::Diamond, "轮回"});
    return kinds;
}

LineChart chartOf(const ChartKind& kind, const std::vector<SimulationRun>& runs) {
    const SampleColumn& column = sampleColumn(kind.column);
    LineChart chart;
    chart.logarithmic =
        kind.scale == Scale::Logarithmic ||
        (kind.scale == Scale::LogarithmicWhenWide && spansManyDecades(runs, column));
    chart.wholeNumbers = true;
    chart.title = std::string(kind.title) + "随游戏时间的变化";
    std::string unit = kind.unit;
    if (chart.logarithmic) unit += std::string(unit.empty() ? "" : "，") + "对数刻度";
    chart.yTitle = kind.title + (unit.empty() ? "" : "（" + unit + "）");
    chart.xTitle = "游戏时间（小时）";
    if (chart.logarithmic)
        chart.note = "对数刻度：刻度为10的整数次幂，值为0的点画在最下面标着0的刻度上";
    const std::vector<std::string> labels = runLabels(runs);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        chart.hoursShown = std::max(chart.hoursShown, runs[i].hoursAsked);
        std::vector<ChartPoint> points = pointsOf(runs[i], column, chart.logarithmic);
        for (std::size_t p = 1; kind.highestSoFar && p < points.size(); ++p) {
            points[p].value = std::max(points[p].value, points[p - 1].value);
        }
        chart.lines.push_back({labels[i], std::move(points), markersOf(runs[i], labels[i])});
    }
    chart.markerKinds = markerKindsOf(chart.lines);
    return chart;
}

}  // namespace

// With no runs the same charts are still returned, without lines.
std::vector<ReportChart> reportCharts(const std::vector<SimulationRun>& runs) {
    std::vector<ReportChart> charts;
    charts.reserve(kCharts.size());
    for (const ChartKind& kind : kCharts) {
        charts.push_back({kind.file, kind.title, chartOf(kind, runs)});
    }
    return charts;
}

}  // namespace slime
