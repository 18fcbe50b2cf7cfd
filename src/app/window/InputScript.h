#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/Vec2.h"

namespace slime {

// One line of a window script: at a game time, an action. Points are canvas units.
struct ScriptStep {
    enum class Verb { load, tap, click, down, move, up, wheel, key, shot, close };

    double at = 0;
    Verb verb = Verb::click;
    std::string argument;  // scene name, selector, key name or file
    Vec2 point;
    float notches = 0;  // wheel: positive turns away from the player (up)
    int line = 0;
};

// `--script FILE`: timed input for tests and demonstrations, replayed through the window's own
// event path. One step per line, times in seconds of game time, never decreasing:
//   0.5 load Game            load a scene
//   1 tap text:开始游戏       press and release at the centre of an element (driver selector)
//   1 click 540 960          press and release at a canvas point
//   1 down 540 960 · 1.1 move 540 700 · 1.2 up 540 700
//   2 wheel 540 960 -3       turn the mouse wheel (negative: toward the player, scrolls down)
//   2 key Escape             press a key the game answers (KeyActions::names)
//   3 shot after.png         write a screenshot once this frame is drawn
//   4 close                  close the window, as its close button does
// Blank lines and lines starting with '#' are skipped.
class InputScript {
public:
    // The script, or one line naming the file, the line and the fault.
    static std::variant<InputScript, std::string> read(std::istream& in, const std::string& name);
    static std::variant<InputScript, std::string> load(const std::string& path);

    // The steps due at this game time that have not been handed out yet, in order.
    std::vector<ScriptStep> due(double gameTime);
    bool finished() const { return next_ == steps_.size(); }

private:
    std::vector<ScriptStep> steps_;
    std::size_t next_ = 0;
};

}  // namespace slime
