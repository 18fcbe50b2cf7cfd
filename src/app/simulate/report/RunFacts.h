#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/simulate/report/SimulationRun.h"

namespace slime {

// How the report names runs and their milestones.

// "greedy · 种子 7" for each run; runs that would share a name are told apart by " (2)", " (3)".
std::vector<std::string> runLabels(const std::vector<SimulationRun>& runs);

// The shown name of a milestone kind ("reborn" → "重生"); an unknown kind is shown as it is.
std::string milestoneKindName(std::string_view kind);

// What the value of a milestone of that kind counts ("reborn" → "基因点"), or "".
std::string milestoneValueName(std::string_view kind);

}  // namespace slime
