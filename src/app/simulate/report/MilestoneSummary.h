#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/simulate/report/SimulationRun.h"

namespace slime {

// The milestone kinds whose first time the summary compares, in the order a game meets them.
const std::vector<std::string_view>& firstMilestoneKinds();

// "首次重生" for "reborn".
std::string firstMilestoneName(std::string_view kind);

// The earliest milestone of that kind in the run, if any.
std::optional<SimulationMilestone> firstMilestone(const SimulationRun& run, std::string_view kind);

// Markdown: the first time of each kind with its text and value, how many of each kind there
// were, and every milestone in game-time order.
std::string milestoneSections(const SimulationRun& run);

}  // namespace slime
