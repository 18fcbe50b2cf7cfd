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

// A stretch of game time without a milestone.
struct QuietStretch {
    double from = 0;
    double to = 0;
};

// The longest stretch between the start, the milestones and the end of play; empty for a run
// that played no time and has no milestone.
std::optional<QuietStretch> longestQuietStretch(const SimulationRun& run);

// "1:23:45（3:00:00 至 4:23:45）", or "—" when there is none.
std::string quietStretchText(const std::optional<QuietStretch>& stretch);

// Markdown: the first time of each kind with its text and value, how many of each kind there
// were, the longest stretch without one, and every milestone in game-time order.
std::string milestoneSections(const SimulationRun& run);

}  // namespace slime
