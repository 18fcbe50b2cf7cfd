#pragma once

#include <functional>
#include <map>
#include <string>

#include "Picture.h"

namespace slime::sprites {

// The web app's icons (data/web/icons/): the green slime on the game's paper colour, as a
// rounded tile at the sizes an installed app asks for, and a full-bleed maskable one whose
// slime stays inside the central circle that every mask shape keeps.
class AppIcons {
public:
    // By file name.
    static const std::map<std::string, std::function<Picture()>>& all();
};

}  // namespace slime::sprites
