#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/window/InputScript.h"
#include "app/window/SdlHandles.h"

namespace slime {

class Engine;
class Viewport;

// Plays an InputScript in the window. Pointer steps become SDL mouse events pushed onto the
// window's event queue, so they take the same road as a player's clicks: window point, the
// viewport, hit-testing in the core.
class ScriptRunner {
public:
    ScriptRunner(InputScript script, Engine& engine);

    struct Outcome {
        std::vector<std::string> shots;    // files to write once this frame is drawn
        std::optional<std::string> fault;  // the script cannot go on
    };

    Outcome run(double gameTime, const Viewport& viewport, Uint32 windowId);

private:
    // The steps that become SDL events.
    std::optional<std::string> eventStep(const ScriptStep& step, const Viewport& viewport,
                                         Uint32 windowId);

    InputScript script_;
    Engine& engine_;
};

}  // namespace slime
