#pragma once

#include <functional>
#include <map>
#include <string>

#include "Picture.h"

namespace slime::sprites {

// The interface's own pictures: the currency icons and the backgrounds of buttons, panels,
// cards and the selection frame, for the scenes to use (data/README.md lists them).
class InterfacePictures {
public:
    // By file name.
    static const std::map<std::string, std::function<Picture()>>& all();
    // A plain tile in a colour of its own, for a picture some other designer file names.
    static Picture tile(const std::string& name);
};

}  // namespace slime::sprites
