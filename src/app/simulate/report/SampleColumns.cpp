/*
 * Defines the sample values once, so that the CSV, the hourly table and the charts read them
 * through the same descriptions. sampleColumns holds the list, the summary helpers filter it by
 * inSummary, and the charts find an entry by its CSV header.
 */
#include "app/simulate/report/SampleColumns.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/simulate/report/DecimalText.h"
#include "app/simulate/report/ReportText.h"

namespace slime {

// The order of entries fixes the column order of both the CSV and the summary. The lambdas capture
// nothing, which is what lets them convert to the plain function pointer.
const std::vector<SampleColumn>& sampleColumns() {
    static const std::vector<SampleColumn> columns{
        {"exp", "经验", true, [](const SimulationSample& s) { return s.exp; }},
        {"gold", "金币", true, [](const SimulationSample& s) { return s.coin; }},
        {"gene_points", "基因点", true, [](const SimulationSample& s) { return s.dna; }},
        {"memory_fragments", "记忆碎片", true, [](const SimulationSample& s) { return s.jiyi; }},
        {"bosses_killed", "已击败boss", true,
         [](const SimulationSample& s) { return std::to_string(s.bossIndex); }},
        {"boss_id", "当前boss", false,
         [](const SimulationSample& s) { return std::to_string(s.bossid); }},
        {"species_owned", "物种", true,
         [](const SimulationSample& s) { return std::to_string(s.species); }},
        {"rooms_built", "孵化室", true,
         [](const SimulationSample& s) { return std::to_string(s.rooms); }},
    };
    return columns;
}

// The reference points into the static list and stays valid for the rest of the program. An
// unknown name is a programming error, hence the logic_error.
const SampleColumn& sampleColumn(std::string_view csvHeader) {
    const auto& columns = sampleColumns();
    const auto found = std::find_if(columns.begin(), columns.end(), [&](const SampleColumn& c) {
        return c.csvHeader == csvHeader;
    });
    if (found == columns.end())
        throw std::logic_error("no sample column " + std::string(csvHeader));
    return *found;
}

std::vector<std::string> shownColumnNames() {
    std::vector<std::string> names;
    for (const SampleColumn& column : sampleColumns()) {
        if (column.inSummary) names.emplace_back(column.shownName);
    }
    return names;
}

// Must apply the same filter in the same order as shownColumnNames, or cells would land under the
// wrong heading.
std::vector<std::string> shownCells(const SimulationSample& sample) {
    std::vector<std::string> cells;
    for (const SampleColumn& column : sampleColumns()) {
        if (column.inSummary)
            cells.push_back(markdownEscaped(readableDecimal(column.text(sample))));
    }
    return cells;
}

// The pointers refer to the run's own samples, so the run must outlive them and its samples must
// not be changed meanwhile.
std::vector<const SimulationSample*> timedSamples(const SimulationRun& run) {
    std::vector<const SimulationSample*> timed;
    for (const SimulationSample& sample : run.samples) {
        // Dropping NaN before the sort matters, since it would break the ordering that the
        // comparison promises.
        if (std::isfinite(sample.gameSeconds) && sample.gameSeconds >= 0) timed.push_back(&sample);
    }
    std::stable_sort(timed.begin(), timed.end(),
                     [](const auto* a, const auto* b) { return a->gameSeconds < b->gameSeconds; });
    return timed;
}

}  // namespace slime
