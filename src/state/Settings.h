#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "platform/engine/Disposable.h"
#include "platform/json/JsonValue.h"
#include "platform/text/NumberNotation.h"
#include "platform/ui/TextSize.h"

namespace slime {

// The player's settings: how numbers are written, the sound effects and the music with their
// volumes, the text size, the damage-number switch and the confirmation pages. Each is saved
// under a key of its own ("settings.…"), written into the store at once when it changes; the
// damage numbers are the Other panel's switch, "showhidedmg" in "switch" (true: hidden), read
// from the battle's dictionary while a battle holds it and from the store before. Whoever
// follows a value (the sound board, the boss's numbers)
// adds an observer. Process-wide, main thread only.
class Settings {
public:
    // The platform's own choices, which it draws with: a change reaches them before any
    // observer hears of it.
    using Notation = slime::Notation;
    using TextSize = slime::TextSize;
    // What an observer is told has changed.
    enum class Name {
        notation,
        sound,
        soundVolume,
        music,
        musicVolume,
        textSize,
        confirmations,
        damageNumbers
    };

    static constexpr int maxVolume = 100;
    static constexpr int defaultVolume = 80;

    static Notation notation();
    static bool soundOn();
    static int soundVolume();
    static bool musicOn();
    static int musicVolume();
    static TextSize textSize();
    static bool damageNumbersShown();
    // Whether a page asks before a reset, a video or a loss (the Other panel's reborn and ad
    // pages, a memory's discard, the close of paid extra-skill offers).
    static bool confirmations();

    // Each saves the value and tells the observers, when it differs from the one held.
    static void setNotation(Notation notation);
    static void setSoundOn(bool on);
    // Clamped to 0..maxVolume.
    static void setSoundVolume(int volume);
    static void setMusicOn(bool on);
    static void setMusicVolume(int volume);
    static void setTextSize(TextSize size);
    static void setDamageNumbersShown(bool shown);
    static void setConfirmations(bool on);

    // Reads the settings from the current store (at a start, and when a whole save has been
    // replaced): a value that cannot be read gives its default, its text kept aside
    // (UnreadableValues) and the default written in its place. The observers hear of each value
    // that changed, the damage numbers excepted (the battle's load applies those).
    static void load();
    // The same reads, dry, for the check of a save text (SaveTextCheck).
    static void lookOver();

    // `observer` is called after each change with the value's name, until the handle is
    // disposed or reset() runs. It reads the values through the getters.
    static Disposable onChange(std::function<void(Name)> observer);

    // {"notation", "sound", "soundVolume", "music", "musicVolume", "textsize", "confirm",
    // "damage"}: the driver's `state` member.
    static JsonValue toJson();

    // The defaults of a fresh process, and no observers.
    static void reset();
};

}  // namespace slime
