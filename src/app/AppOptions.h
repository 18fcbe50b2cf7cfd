#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/time/DateTime.h"

namespace slime {

// What the command line asked for. Absent values mean "the default".
struct AppOptions {
    bool help = false;
    bool version = false;  // print the game's version and exit
    bool headless = false;
    bool validateData = false;
    bool listBackups = false;
    std::optional<std::size_t> restoreBackup;  // 1 = the newest
    // Straight into the battle, as a returning player's start would go (no tutorial).
    bool skipTitle = false;
    std::optional<std::string> storePath;
    std::optional<std::string> dataDir;
    std::optional<DateTime> clock;  // local wall clock at start
    std::optional<std::uint32_t> seed;
    // The whole save written to, or read from, a save text file instead of a game.
    std::optional<std::string> exportPath;
    std::optional<std::string> importPath;
    bool assumeYes = false;  // import without asking
    // `simulate`: bots play game hours at full speed, one run per seed.
    bool simulate = false;
    std::optional<double> hours;
    std::vector<std::uint32_t> seeds;  // every --seed value; simulate alone takes several
    std::optional<std::string> bot;
    std::optional<std::string> reportDir;
    std::optional<double> sampleSeconds;  // game seconds between two samples of a run
};

}  // namespace slime
