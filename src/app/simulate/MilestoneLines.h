#pragma once

#include <string>

#include "app/simulate/report/SimulationRun.h"

namespace slime {

// A run as plain lines for the terminal: a heading, then one line per milestone with its game
// time ("  0:00:42  boss  草丛哥布林").
class MilestoneLines {
public:
    static std::string of(const SimulationRun& run);
    // "H:MM:SS" of a game time.
    static std::string clock(double gameSeconds);
};

}  // namespace slime
