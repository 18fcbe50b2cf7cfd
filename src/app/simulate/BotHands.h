#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/simulate/PlayerView.h"
#include "platform/ui/Pointer.h"

namespace slime {

class DriverCommands;
class Engine;
class GameObject;

// A bot's fingers: every touch goes through the driver's own `tap` and `drag` commands, so a
// bot can only do what a player at the screen can, and every command it gives can be written
// down and replayed through the driver.
class BotHands {
public:
    BotHands(Engine& engine, DriverCommands& commands);

    // Whether a tap at the node's centre would land on it (or on something inside it): it is
    // shown, inside its lists' views, and no popup or tutorial overlay covers it.
    bool reachable(const GameObject& node);
    // Taps the node when it is reachable; false (and nothing done) otherwise.
    bool tap(const GameObject& node);
    // Drags the scrolled list around the node until the node is reachable, as a finger would;
    // false when it stays out of reach.
    bool reveal(const GameObject& node);
    // reveal(), then tap().
    bool reach(const GameObject& node);
    // `advance SECONDS` through the driver; false when a shutdown signal stopped it.
    bool advance(double seconds);

    // The node at a driver path, or null.
    GameObject* find(std::string_view path) const;
    // Whether `ui` lists the node at the path: it is shown and on the screen.
    bool shown(std::string_view path);
    // The driver's `state` and panels, as they are since the last command.
    PlayerView& view() { return view_; }
    // The first node called `name` in the subtree of `top` (top included), or null.
    static GameObject* named(GameObject& top, std::string_view name);

    // Every command given so far, in driver syntax (when recording was asked for).
    void record(bool on) { recording_ = on; }
    const std::vector<std::string>& commands() const { return log_; }

private:
    bool run(const std::string& line);
    // Lays the trees out once after the game moved (a command ran), not at every look.
    void settle();

    Engine& engine_;
    DriverCommands& commands_;
    PointerInput pointer_;  // only looks: hit-tests, never touches
    bool moved_ = true;
    bool recording_ = false;
    std::vector<std::string> log_;
    PlayerView view_;
};

}  // namespace slime
