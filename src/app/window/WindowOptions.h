#pragma once

#include <optional>
#include <string>

namespace slime {

// What the command line asked of the window. Absent values mean "the default".
struct WindowOptions {
    // --screenshot FILE: play `screenshotAfter` seconds of game time in fixed frames of 1/60 s,
    // as fast as the machine goes, write what the window shows as a PNG and exit.
    std::optional<std::string> screenshotPath;
    std::optional<double> screenshotAfter;
    // --script FILE: timed pointer events and screenshots (see InputScript).
    std::optional<std::string> scriptPath;
    // Not an option: the file in which a plain run (neither of the above) keeps the window's
    // size, place and fullscreen state, set by the front end (WindowMemory).
    std::optional<std::string> geometryPath;
};

}  // namespace slime
