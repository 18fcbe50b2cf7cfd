/*
 * Checks the mapping from SDL keyboard events to the game's own keys. A table of hand-made
 * key-down events goes through gameKeyOf, where an empty optional means the press is not for the
 * game. A second test takes each script key name, builds its event with eventOf and reads it back,
 * so scripted and real presses must agree on one mapping.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "CaseName.h"
#include "app/KeyActions.h"
#include "app/window/WindowKeys.h"

namespace slime::test {
namespace {

// Starts from a zeroed event, so the fields not set here are 0. SDL sends a nonzero repeat while a
// key is held down.
SDL_KeyboardEvent pressed(SDL_Keycode code, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_KeyboardEvent event{};
    event.type = SDL_KEYDOWN;
    event.state = SDL_PRESSED;
    event.repeat = repeat;
    event.keysym.sym = code;
    event.keysym.mod = mod;
    return event;
}

struct KeyCase {
    const char* name;
    SDL_KeyboardEvent event;
    std::optional<GameKey> key;
};

class WindowKeysTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(WindowKeysTest, TurnsSdlsKeyIntoTheGamesKey) {
    EXPECT_EQ(WindowKeys::gameKeyOf(GetParam().event), GetParam().key);
}

// Shift and Num Lock leave a digit alone, while Ctrl or Alt takes it away; S needs Ctrl or the GUI
// key.
INSTANTIATE_TEST_SUITE_P(
    Keys, WindowKeysTest,
    ::testing::Values(
        KeyCase{"Escape", pressed(SDLK_ESCAPE), GameKey::back},
        KeyCase{"PhoneBack", pressed(SDLK_AC_BACK), GameKey::back},
        KeyCase{"Three", pressed(SDLK_3), GameKey::tab3},
        KeyCase{"KeypadFive", pressed(SDLK_KP_5, KMOD_NUM), GameKey::tab5},
        KeyCase{"ShiftedOneStillOne", pressed(SDLK_1, KMOD_LSHIFT), GameKey::tab1},
        KeyCase{"CtrlOneIsAnotherShortcut", pressed(SDLK_1, KMOD_LCTRL), std::nullopt},
        KeyCase{"AltFourIsAnotherShortcut", pressed(SDLK_4, KMOD_RALT), std::nullopt},
        KeyCase{"F11", pressed(SDLK_F11), GameKey::fullscreen},
        KeyCase{"CtrlS", pressed(SDLK_s, KMOD_RCTRL), GameKey::save},
        KeyCase{"CommandS", pressed(SDLK_s, KMOD_LGUI), GameKey::save},
        KeyCase{"PlainS", pressed(SDLK_s), std::nullopt},
        KeyCase{"HeldEscapeRepeats", pressed(SDLK_ESCAPE, KMOD_NONE, 1), std::nullopt},
        KeyCase{"Six", pressed(SDLK_6), std::nullopt}),
    CaseName());

TEST(WindowKeysScriptTest, TheEventAScriptPressesIsReadAsItsKey) {
    for (const std::string_view name : KeyActions::names()) {
        // Dereferenced unchecked: a name that names() lists must be one that named() knows.
        const GameKey key = *KeyActions::named(name);
        EXPECT_EQ(WindowKeys::gameKeyOf(WindowKeys::eventOf(key, 1)), key) << name;
    }
}

}  // namespace
}  // namespace slime::test
