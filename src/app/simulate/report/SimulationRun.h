#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace slime {

// The currencies and progress of one run at one moment of game time. Big values stay decimal
// text, exactly as the game holds them; the report takes their logarithms itself.
struct SimulationSample {
    double gameSeconds = 0;  // since the start of the run
    std::string exp = "0";   // DataManager::Exp
    std::string coin = "0";  // gold
    std::string dna = "0";   // gene points
    std::string jiyi = "0";  // memory fragments
    int bossIndex = 0;  // bosses killed so far in this run, reborns and reincarnations included
    int bossid = 0;     // the boss now fought
    int species = 0;    // species owned
    int rooms = 0;      // incubation rooms built
};

// Something a player would remember: the first kill of a boss, a breed, a reset and its reward.
struct SimulationMilestone {
    double gameSeconds = 0;
    std::string kind;   // "boss", "breed", "room", "reborn", "lunhui", "lunhui-whole", "memory"
    std::string text;   // the game's own names, e.g. the species bred or the boss killed
    std::string value;  // the reward or count that goes with it ("" when none)
};

// One bot playing from one start for a number of game hours.
struct SimulationRun {
    std::string bot;  // "greedy", "prestige", "idle"
    std::uint32_t seed = 0;
    std::string clock;  // local wall clock at start, ISO text
    double hoursAsked = 0;
    double gameSecondsPlayed = 0;  // less than asked when the run was interrupted
    bool interrupted = false;
    std::vector<SimulationSample> samples;        // at a fixed interval of game time, first at 0
    std::vector<SimulationMilestone> milestones;  // in game-time order
};

}  // namespace slime
