/*
 * Builds the table in one forward pass over a run's timed samples, with `at` as the latest sample
 * reached and `hour` as the row to show. The pass relies on samples in rising game time. A closing
 * row is added when the last sample lies after the last hour shown.
 */
#include "app/simulate/report/HourlyTable.h"

#include <algorithm>
#include <cmath>
#include <vector>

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
    const std::vector<std::string> values = shownCells(sample);
    cells.insert(cells.end(), values.begin(), values.end());
    return markdownRow(cells);
}

}  // namespace

std::string hourlyTable(const SimulationRun& run) {
    const std::vector<const SimulationSample*> samples = timedSamples(run);
    if (samples.empty()) return "没有样本。\n";
    std::vector<std::string> header{"游戏时间（小时）"};
    const std::vector<std::string> names = shownColumnNames();
    header.insert(header.end(), names.begin(), names.end());
    std::string table = markdownHeader(header);
    const double lastSeconds = samples.back()->gameSeconds;
    // Below any game time until a row is written, so a run from 600 to 1800 seconds, which reaches
    // no whole hour, still gets its closing row at 0.50.
    double shownUntil = -1;
    std::size_t at = 0;
    // A first sample at 5400 seconds starts the table at hour 2, since nothing was sampled by hour
    // 1.
    double hour = std::ceil(samples.front()->gameSeconds / kSecondsPerHour - kOnTheHour);
    // Each round shows one hour and moves at least one sample on, so rows never outnumber
    // samples however far apart they are.
    while (hour * kSecondsPerHour <= lastSeconds + kOnTheHour) {
        const double limit = hour * kSecondsPerHour + kOnTheHour;
        while (at + 1 < samples.size() && samples[at + 1]->gameSeconds <= limit) ++at;
        table += rowOf(trimmedText(hour, 0), *samples[at]);
        shownUntil = limit;
        // Without this exit the next line would read past the last sample.
        if (at + 1 == samples.size()) break;
        // After hour 1, a next sample at 18000 seconds leads straight to hour 5.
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
