#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Pointer.h"

namespace slime {

class Engine;
class PrefsStore;

// The keys the game answers, whatever front end reads them.
// The tab keys stand in a row, in the order of the bottom buttons.
enum class GameKey { back, tab1, tab2, tab3, tab4, tab5, fullscreen, save };

// What each key does, the one place both front ends go through: the window for the keys it
// reads, the driver for `key NAME`. Back and the tab keys are taps a finger could make (a
// dialog's cover or the tutorial's overlay keeps them out as it keeps a finger out); the save
// key saves and flushes at once with a tip. Fullscreen is the window's own: here it does
// nothing.
class KeyActions {
public:
    // The names `key NAME` takes and the window's script uses ("Escape", "Back", "1" … "5",
    // "F11", "Ctrl+S").
    static std::optional<GameKey> named(std::string_view name);
    static std::vector<std::string_view> names();

    KeyActions(Engine& engine, PrefsStore& store);

    struct Outcome {
        bool done = false;                 // the key did something
        std::optional<std::string> error;  // the save key's flush failed: the store's error
    };
    Outcome press(GameKey key);

    // The tip of a save that reached the file.
    static constexpr const char* savedTip = "已保存";

private:
    Outcome save();

    Engine& engine_;
    PrefsStore& store_;
    // The keys' own finger: a touch held by the mouse or the driver is left as it is.
    PointerInput pointer_;
};

}  // namespace slime
