#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/DriverCommand.h"
#include "app/KeyActions.h"
#include "platform/json/JsonValue.h"
#include "platform/ui/LayoutPass.h"
#include "platform/ui/Pointer.h"

namespace slime {

class Engine;
class GameObject;
class PrefsStore;
class SimulatedAdNetwork;

// The headless driver's commands: one input line in, one answer out. A bad command or argument
// answers {"ok":false,"error":...} and changes nothing.
class DriverCommands {
public:
    struct Outcome {
        JsonValue answer;
        bool quit = false;  // `quit` was asked (the store has been flushed)
    };

    DriverCommands(Engine& engine, PrefsStore& store, SimulatedAdNetwork& ads);

    Outcome execute(std::string_view line);
    // {"ok":true,"written":N}, or the store's error.
    JsonValue flush();

    // Every command word execute() knows, and every ACTION of `ad ACTION` (docs/driver.md
    // names each of them; a test holds it to that).
    static std::vector<std::string_view> verbs();
    static std::vector<std::string_view> adActions();

    // The layout pass the commands settle with before they look; a bot that looks between
    // commands settles with the same one, so a tree is gathered once for both.
    LayoutPass& layouts() { return layouts_; }

private:
    static constexpr int maxDragUnits = 10000;

    // One command word and what runs it; `quit` is execute()'s own, as it ends the loop.
    struct Verb {
        std::string_view name;
        bool takesArgument;
        JsonValue (*run)(DriverCommands& commands, const DriverCommand& command);
    };
    static const Verb verbTable[];
    // `ad ACTION`: what the simulated network is made to do.
    struct AdAction {
        std::string_view name;
        bool (SimulatedAdNetwork::*run)(std::string* why);
    };
    static const AdAction adTable[];

    JsonValue run(const DriverCommand& command);
    JsonValue advance(const DriverCommand& command);
    // tap, press, release: the shared pointer at the element's centre.
    JsonValue touch(const DriverCommand& command);
    // drag DY SEL: a finger pressed on the element, moved DY units down (negative: up) and
    // lifted, as the window's mouse drag does.
    JsonValue drag(const DriverCommand& command);
    // The element a selector names, or the error answer; mustBeTouchable refuses one that is
    // hidden or whose centre, where the pointer goes, is clipped.
    std::variant<GameObject*, JsonValue> findTarget(const std::string& verb,
                                                    std::string_view selectorText,
                                                    bool mustBeTouchable);
    JsonValue ui(const DriverCommand& command);
    JsonValue get(const DriverCommand& command);
    JsonValue state();
    // What the panels show once opened (StateReport::panels): {"ok":true,"panels":{...}}.
    JsonValue panels();
    JsonValue save();
    JsonValue ad(const DriverCommand& command);
    // key NAME: what the key does in the window, through the same KeyActions.
    JsonValue key(const DriverCommand& command);

    Engine& engine_;
    LayoutPass layouts_{engine_};
    PrefsStore& store_;
    SimulatedAdNetwork& ads_;
    PointerInput pointer_;
    KeyActions keys_{engine_, store_};
    std::optional<Vec2> pressedAt_;  // between a press and its release
};

}  // namespace slime
