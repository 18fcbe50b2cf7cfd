/*
 * Maps SDL key events to the game's keys and back through one table, then acts on them. Both
 * directions read that table, so an event made for a bound key is recognised as the same key
 * again. Fullscreen is handled here on the window; the other keys go to the shared key actions,
 * whose errors are printed to stderr.
 */
#include "app/window/WindowKeys.h"

#include <iostream>

namespace slime {
namespace {

struct KeyBinding {
    SDL_Keycode code;
    bool ctrl;  // with Ctrl (or the Command key) held
    GameKey key;
};

// The first binding of a key is the one a script presses.
constexpr KeyBinding bindings[] = {
    {SDLK_ESCAPE, false, GameKey::back},    {SDLK_AC_BACK, false, GameKey::back},
    {SDLK_1, false, GameKey::tab1},         {SDLK_KP_1, false, GameKey::tab1},
    {SDLK_2, false, GameKey::tab2},         {SDLK_KP_2, false, GameKey::tab2},
    {SDLK_3, false, GameKey::tab3},         {SDLK_KP_3, false, GameKey::tab3},
    {SDLK_4, false, GameKey::tab4},         {SDLK_KP_4, false, GameKey::tab4},
    {SDLK_5, false, GameKey::tab5},         {SDLK_KP_5, false, GameKey::tab5},
    {SDLK_F11, false, GameKey::fullscreen}, {SDLK_s, true, GameKey::save},
};

constexpr Uint16 ctrlKeys = KMOD_CTRL | KMOD_GUI;
// A key held with one of these is some other shortcut, not the game's key.
constexpr Uint16 otherShortcuts = KMOD_CTRL | KMOD_GUI | KMOD_ALT;

void toggleFullscreen(SDL_Window& window) {
    // The desktop fullscreen flag contains the plain fullscreen bit, so this test sees either
    // kind.
    const bool full = (SDL_GetWindowFlags(&window) & SDL_WINDOW_FULLSCREEN) != 0;
    if (SDL_SetWindowFullscreen(&window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        std::cerr << "slime: fullscreen cannot change: " << SDL_GetError() << '\n';
    }
}

}  // namespace

WindowKeys::WindowKeys(Engine& engine, PrefsStore& store) : actions_(engine, store) {}

std::optional<GameKey> WindowKeys::gameKeyOf(const SDL_KeyboardEvent& event) {
    if (event.type != SDL_KEYDOWN || event.repeat != 0) return std::nullopt;
    const bool ctrl = (event.keysym.mod & ctrlKeys) != 0;
    const bool other = (event.keysym.mod & otherShortcuts) != 0;
    for (const KeyBinding& binding : bindings) {
        // A Ctrl binding needs Ctrl or the Command key; a plain one refuses those and Alt, while
        // Shift does not matter. So Ctrl+S saves, S alone does nothing, and Ctrl+1 does not switch
        // tabs.
        if (binding.code == event.keysym.sym && (binding.ctrl ? ctrl : !other)) return binding.key;
    }
    return std::nullopt;
}

SDL_KeyboardEvent WindowKeys::eventOf(GameKey key, Uint32 windowId) {
    SDL_KeyboardEvent event{};
    event.type = SDL_KEYDOWN;
    event.timestamp = SDL_GetTicks();
    event.windowID = windowId;
    event.state = SDL_PRESSED;
    // Stops at the first match, so back becomes Escape rather than the AC Back key. The modifier
    // is set as well, since without it gameKeyOf would not recognise the save key.
    for (const KeyBinding& binding : bindings) {
        if (binding.key != key) continue;
        event.keysym.sym = binding.code;
        event.keysym.scancode = SDL_GetScancodeFromKey(binding.code);
        event.keysym.mod = binding.ctrl ? KMOD_LCTRL : KMOD_NONE;
        break;
    }
    return event;
}

void WindowKeys::handle(const SDL_KeyboardEvent& event, SDL_Window& window, bool gameCovered) {
    const std::optional<GameKey> key = gameKeyOf(event);
    if (!key) return;
    // Comes before the covered check, so fullscreen still toggles while the game is covered.
    if (*key == GameKey::fullscreen) {
        toggleFullscreen(window);
        return;
    }
    if (gameCovered && *key != GameKey::save) return;
    const KeyActions::Outcome outcome = actions_.press(*key);
    if (outcome.error) {
        std::cerr << "slime: " << *outcome.error << '\n';
    }
}

}  // namespace slime
