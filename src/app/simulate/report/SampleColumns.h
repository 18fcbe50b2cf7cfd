#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/simulate/report/SimulationRun.h"

namespace slime {

// A value every sample has, as the CSV names it (with its unit) and as the summary shows it.
struct SampleColumn {
    std::string_view csvHeader;
    std::string_view shownName;
    bool inSummary = true;  // the hourly table leaves out what only the CSV needs
    std::string (*text)(const SimulationSample& sample) = nullptr;  // decimal integer text
};

// Every value of a sample in CSV order.
const std::vector<SampleColumn>& sampleColumns();

// The column of that CSV name; every name used by the report exists.
const SampleColumn& sampleColumn(std::string_view csvHeader);

// The names of the columns the summary shows, and the cells of one sample under them.
std::vector<std::string> shownColumnNames();
std::vector<std::string> shownCells(const SimulationSample& sample);

// The samples with a usable time (finite, not negative), in time order.
std::vector<const SimulationSample*> timedSamples(const SimulationRun& run);

}  // namespace slime
