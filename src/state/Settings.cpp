#include "state/Settings.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/SoundBoard.h"
#include "platform/engine/Event.h"
#include "platform/json/DictionaryJson.h"
#include "platform/store/PrefsStore.h"
#include "state/DataManager.h"
#include "state/SavedValues.h"
#include "state/UnreadableValues.h"

namespace slime {

namespace {

// How a setting is stored: one of its names as text, "true"/"false", or a volume as an integer.
enum class Kind { choice, flag, volume };

struct Slot {
    const char* key;
    const char* member;  // in toJson()
    Kind kind;
    std::span<const std::string_view> names;  // a choice's
    int fallback;
};

// Every setting but the damage numbers, in the order of Settings::Name.
constexpr std::size_t slotCount = static_cast<std::size_t>(Settings::Name::damageNumbers);
constexpr std::array<Slot, slotCount> slots{{
    {"settings.notation", "notation", Kind::choice, notationNames, 0},
    {"settings.sound", "sound", Kind::flag, {}, 1},
    {"settings.soundVolume", "soundVolume", Kind::volume, {}, Settings::defaultVolume},
    {"settings.music", "music", Kind::flag, {}, 1},
    {"settings.musicVolume", "musicVolume", Kind::volume, {}, Settings::defaultVolume},
    {"settings.textSize", "textsize", Kind::choice, textSizeNames, 0},
    {"settings.confirm", "confirm", Kind::flag, {}, 1},
}};

// The damage numbers' switch: the Other panel's, in the shared dictionary of switches.
constexpr const char* switchKey = "switch";
constexpr const char* hideKey = "showhidedmg";

std::array<int, slotCount> fallbacks() {
    std::array<int, slotCount> values{};
    for (std::size_t i = 0; i < slotCount; ++i) values[i] = slots[i].fallback;
    return values;
}

std::array<int, slotCount>& held() {
    static std::array<int, slotCount> values = fallbacks();
    return values;
}

Event<Settings::Name>& observers() {
    static Event<Settings::Name> event;
    return event;
}

int read(const Slot& slot) {
    switch (slot.kind) {
        case Kind::choice:
            return static_cast<int>(
                SavedValues::choice(slot.key, slot.names, static_cast<std::size_t>(slot.fallback)));
        case Kind::flag:
            return SavedValues::booleanText(slot.key, slot.fallback != 0) ? 1 : 0;
        case Kind::volume:
            break;
    }
    return SavedValues::int32Within(slot.key, 0, Settings::maxVolume, slot.fallback);
}

void write(PrefsStore& store, const Slot& slot, int value) {
    switch (slot.kind) {
        case Kind::choice:
            store.setString(slot.key, std::string(slot.names[static_cast<std::size_t>(value)]));
            return;
        case Kind::flag:
            store.setString(slot.key, value != 0 ? "true" : "false");
            return;
        case Kind::volume:
            break;
    }
    store.setInt(slot.key, value);
}

JsonValue json(const Slot& slot, int value) {
    switch (slot.kind) {
        case Kind::choice:
            return JsonValue::string(std::string(slot.names[static_cast<std::size_t>(value)]));
        case Kind::flag:
            return JsonValue::boolean(value != 0);
        case Kind::volume:
            break;
    }
    return JsonValue::number(std::int64_t{value});
}

int get(Settings::Name name) { return held()[static_cast<std::size_t>(name)]; }

// The sound board plays at the player's switches and volumes.
void tellSoundBoard() {
    SoundBoard& board = SoundBoard::current();
    const double full = Settings::maxVolume;
    board.setEffectsOn(Settings::soundOn());
    board.setEffectsVolume(Settings::soundVolume() / full);
    board.setMusicOn(Settings::musicOn());
    board.setMusicVolume(Settings::musicVolume() / full);
}

// The platform's choices follow the held values first, then the observers hear.
void tell(Settings::Name name) {
    using Name = Settings::Name;
    if (name == Name::notation) setNotation(Settings::notation());
    if (name == Name::textSize) setTextSize(Settings::textSize());
    if (name == Name::sound || name == Name::soundVolume || name == Name::music ||
        name == Name::musicVolume) {
        tellSoundBoard();
    }
    observers().raise(name);
}

void set(Settings::Name name, int value) {
    const auto index = static_cast<std::size_t>(name);
    if (held()[index] == value) return;
    held()[index] = value;
    write(PrefsStore::current(), slots[index], value);
    tell(name);
}

int volumeWithin(int volume) { return std::clamp(volume, 0, Settings::maxVolume); }

}  // namespace

Settings::Notation Settings::notation() { return static_cast<Notation>(get(Name::notation)); }
bool Settings::soundOn() { return get(Name::sound) != 0; }
int Settings::soundVolume() { return get(Name::soundVolume); }
bool Settings::musicOn() { return get(Name::music) != 0; }
int Settings::musicVolume() { return get(Name::musicVolume); }
Settings::TextSize Settings::textSize() { return static_cast<TextSize>(get(Name::textSize)); }
bool Settings::confirmations() { return get(Name::confirmations) != 0; }

bool Settings::damageNumbersShown() {
    if (DataManager::mgr != nullptr) return !DataManager::switchparamdic.get(hideKey, false);
    // Before a battle has read the switches they are the store's alone; a text that cannot be
    // read is the battle's load to report.
    const UnreadableValues::Notes quiet;
    return !SavedValues::dictionary<bool>(switchKey).get(hideKey, false);
}

void Settings::setNotation(Notation notation) { set(Name::notation, static_cast<int>(notation)); }
void Settings::setSoundOn(bool on) { set(Name::sound, on ? 1 : 0); }
void Settings::setSoundVolume(int volume) { set(Name::soundVolume, volumeWithin(volume)); }
void Settings::setMusicOn(bool on) { set(Name::music, on ? 1 : 0); }
void Settings::setMusicVolume(int volume) { set(Name::musicVolume, volumeWithin(volume)); }
void Settings::setTextSize(TextSize size) { set(Name::textSize, static_cast<int>(size)); }
void Settings::setConfirmations(bool on) { set(Name::confirmations, on ? 1 : 0); }

void Settings::setDamageNumbersShown(bool shown) {
    if (shown == damageNumbersShown()) return;
    Dictionary<std::string, bool> stored;
    Dictionary<std::string, bool>& switches =
        DataManager::mgr != nullptr ? DataManager::switchparamdic
                                    : (stored = SavedValues::dictionary<bool>(switchKey));
    switches.set(hideKey, !shown);
    // At once, as the other settings: on the title no periodic save would write it.
    PrefsStore::current().setString(switchKey, DictionaryJson::text(switches));
    observers().raise(Name::damageNumbers);
}

void Settings::load() {
    PrefsStore& store = PrefsStore::current();
    std::vector<Name> changed;
    for (std::size_t i = 0; i < slotCount; ++i) {
        const int value = read(slots[i]);
        // A text that could not be read is kept aside by now; its default takes its place, so
        // the next start reads it without a word.
        if (store.hasKey(slots[i].key)) write(store, slots[i], value);
        if (held()[i] == value) continue;
        held()[i] = value;
        changed.push_back(static_cast<Name>(i));
    }
    for (const Name name : changed) tell(name);
    // Also when nothing changed: the board a front end installed since starts at its own defaults.
    tellSoundBoard();
}

void Settings::lookOver() {
    for (const Slot& slot : slots) (void)read(slot);
}

Disposable Settings::onChange(std::function<void(Name)> observer) {
    return observers().subscribe(nullptr, "settings", std::move(observer));
}

JsonValue Settings::toJson() {
    JsonValue object = JsonValue::object();
    for (std::size_t i = 0; i < slotCount; ++i)
        object.set(slots[i].member, json(slots[i], held()[i]));
    object.set("damage", JsonValue::boolean(damageNumbersShown()));
    return object;
}

void Settings::reset() {
    held() = fallbacks();
    observers() = Event<Name>();
}

}  // namespace slime
