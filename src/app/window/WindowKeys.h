#pragma once

#include <optional>

#include "app/KeyActions.h"
#include "app/window/SdlHandles.h"

namespace slime {

class Engine;
class PrefsStore;

// The keys of the window: SDL's keys turned into the game's (KeyActions, which the driver's
// `key NAME` shares), and fullscreen, the window's own.
class WindowKeys {
public:
    WindowKeys(Engine& engine, PrefsStore& store);

    // The game's key for a key pressed; nullopt for any other key or a held key's repeat.
    static std::optional<GameKey> gameKeyOf(const SDL_KeyboardEvent& event);
    // The key event that stands for the game's key (the window's script presses keys so).
    static SDL_KeyboardEvent eventOf(GameKey key, Uint32 windowId);

    // Acts on a key pressed in `window`. While `gameCovered` (the placeholder video shows)
    // only fullscreen and the save key act: nothing of the game is in reach.
    void handle(const SDL_KeyboardEvent& event, SDL_Window& window, bool gameCovered);

private:
    KeyActions actions_;
};

}  // namespace slime
