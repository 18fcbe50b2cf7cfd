#include "app/simulate/report/HourlyTable.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/simulate/report/DecimalText.h"
#include "app/simulate/report/MarkdownTable.h"
#include "app/simulate/report/ReportText.h"
#include "app/simulate/report/SampleColumns.h"

namespace slime {

namespace {

constexpr double kSecondsPerHour = 3600;
// Samples taken on the hour may arrive a rounding error late.
constexpr double kOnTheHour = 1e-6;

std::string rowOf(const std::string& time, const SimulationSample& sample) {
    std::vector<std::string> cells{time};
    for (const SampleColumn& column : sampleColumns()) {
        if (column.inSummary)
            cells.push_back(markdownEscaped(readableDecimal(column.text(sample))));
    }
    return markdownRow(cells);
}

// The samples with a usable time, in time order.
std::vector<const SimulationSample*> timedSamples(const SimulationRun& run) {
    std::vector<const SimulationSample*> timed;
    for (const SimulationSample& sample : run.samples) {
        if (std::isfinite(sample.gameSeconds) && sample.gameSeconds >= 0) timed.push_back(&sample);
    }
    std::stable_sort(timed.begin(), timed.end(),
                     [](const auto* a, const auto* b) { return a->gameSeconds < b->gameSeconds; });
    return timed;
}

}  // namespace

std::string hourlyTable(const SimulationRun& run) {
    const std::vector<const SimulationSample*> samples = timedSamples(run);
    if (samples.empty()) return "没有样本。\n";
    std::vector<std::string> header{"游戏时间（小时）"};
    for (const SampleColumn& column : sampleColumns()) {
        if (column.inSummary) header.emplace_back(column.shownName);
    }
    std::string table = markdownHeader(header);
    const double lastSeconds = samples.back()->gameSeconds;
    double shownUntil = -1;
    std::size_t at = 0;
    double hour = std::ceil(samples.front()->gameSeconds / kSecondsPerHour - kOnTheHour);
    // Each round shows one hour and moves at least one sample on, so rows never outnumber
    // samples however far apart they are.
    while (hour * kSecondsPerHour <= lastSeconds + kOnTheHour) {
        const double limit = hour * kSecondsPerHour + kOnTheHour;
        while (at + 1 < samples.size() && samples[at + 1]->gameSeconds <= limit) ++at;
        table += rowOf(trimmedText(hour, 0), *samples[at]);
        shownUntil = limit;
        if (at + 1 == samples.size()) break;
        hour = std::max(hour + 1,
                        std::ceil(samples[at + 1]->gameSeconds / kSecondsPerHour - kOnTheHour));
    }
    if (lastSeconds > shownUntil) {
        table += rowOf(fixedText(samples.back()->gameSeconds / kSecondsPerHour, 2) + "（结束）",
                       *samples.back());
    }
    return table;
}

}  // namespace slime
