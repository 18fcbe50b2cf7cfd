/*
 * Builds the text by appending to one string, with clock() formatting the heading's total as well
 * as the time of each milestone.
 */
#include "app/simulate/MilestoneLines.h"

#include <cmath>
#include <cstdio>

namespace slime {

std::string MilestoneLines::clock(double gameSeconds) {
    // Fractions are dropped, not rounded: 3725.9 becomes 3725 and prints as 1:02:05.
    const auto whole = static_cast<long long>(std::floor(gameSeconds));
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60,
                  whole % 60);
    return text;
}

std::string MilestoneLines::of(const SimulationRun& run) {
    std::string out = "run: bot " + run.bot + ", seed " + std::to_string(run.seed) + ", clock " +
                      run.clock + ", " + clock(run.gameSecondsPlayed) + " of game time played" +
                      (run.interrupted ? " (interrupted)" : "") + "\n";
    for (const SimulationMilestone& milestone : run.milestones) {
        out += "  " + clock(milestone.gameSeconds) + "  " + milestone.kind;
        // An empty part leaves no gap, so a reborn, which has only a value, prints it right after
        // its kind.
        if (!milestone.text.empty()) out += "  " + milestone.text;
        if (!milestone.value.empty()) out += "  " + milestone.value;
        out += '\n';
    }
    return out;
}

}  // namespace slime
