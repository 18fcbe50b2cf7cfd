#pragma once

#include <string>

namespace slime {

// The bodies of the two statistics pages: a header line, then one line per entry in the
// order the entries were added.
class PlayStatisticsText {
public:
    // Damage of each species since the game started or the last reset.
    static std::string output();
    // Highest total level of each species in this reincarnation, under the species' name.
    static std::string levelHistory();
};

}  // namespace slime
