/*
 * Answers the driver's `setting` command from one table, in which each entry joins a name, the
 * values shown in messages and a function that applies a value. The run method finds the entry and
 * calls its function, which parses the word first and calls a setter only when it fits, so a
 * refused value changes nothing. The functions are instances of three templates: on/off flags,
 * on/off with a volume, and a choice from a list of names.
 */
#include "app/SettingCommand.h"

#include <charconv>
#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "app/DriverAnswer.h"
#include "platform/text/OneLineText.h"
#include "state/Settings.h"

namespace slime {

namespace {

// Applies `value`; false when it is none of the setting's values.
using Apply = bool (*)(std::string_view value);

// `values` is only text for messages: what is accepted is decided by `apply`, so the two have to
// be changed together.
struct Entry {
    std::string_view name;
    std::string_view values;  // for the error answer
    Apply apply;
};

std::optional<bool> onOff(std::string_view value) {
    if (value == "on") return true;
    if (value == "off") return false;
    return std::nullopt;
}

// The position of the name in the list, matched exactly and with case; `pick` turns it into an
// enum value.
std::optional<std::size_t> choice(std::string_view value, std::span<const std::string_view> names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == value) return i;
    }
    return std::nullopt;
}

std::optional<int> volume(std::string_view value) {
    int number = 0;
    const auto [end, fault] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole word must be a number: "50%" stops at the percent sign and "+5" at its first
    // character, so both are refused, as is a number too large for int.
    if (value.empty() || fault != std::errc() || end != value.data() + value.size() || number < 0 ||
        number > Settings::maxVolume) {
        return std::nullopt;
    }
    return number;
}

// The two forms are independent: `on` and `off` call only SetOn, a number calls only SetVolume, so
// `setting sound 0` sets the volume to 0 without calling the on/off setter.
template <void (*SetOn)(bool), void (*SetVolume)(int)>
bool sound(std::string_view value) {
    if (const auto on = onOff(value)) {
        SetOn(*on);
        return true;
    }
    if (const auto level = volume(value)) {
        SetVolume(*level);
        return true;
    }
    return false;
}

template <void (*Set)(bool)>
bool flag(std::string_view value) {
    const auto on = onOff(value);
    if (on) Set(*on);
    return on.has_value();
}

// The index is cast straight to the enum, so Names must list its names in the order of the enum's
// values, counted from 0.
template <const auto& Names, class Choice, void (*Set)(Choice)>
bool pick(std::string_view value) {
    const auto chosen = choice(value, Names);
    if (chosen) Set(static_cast<Choice>(*chosen));
    return chosen.has_value();
}

constexpr Entry entries[] = {
    {"notation", "full|scientific|chinese|letters",
     &pick<notationNames, Settings::Notation, &Settings::setNotation>},
    {"sound", "on|off|0-100", &sound<&Settings::setSoundOn, &Settings::setSoundVolume>},
    {"music", "on|off|0-100", &sound<&Settings::setMusicOn, &Settings::setMusicVolume>},
    {"textsize", "normal|large", &pick<textSizeNames, Settings::TextSize, &Settings::setTextSize>},
    {"damage", "on|off", &flag<&Settings::setDamageNumbersShown>},
    {"confirm", "on|off", &flag<&Settings::setConfirmations>},
};

// Built from the table, so a new entry shows up in the message by itself.
std::string usage() {
    std::string text = "usage: setting NAME VALUE, one of";
    // A space before the first entry, a comma before each later one.
    const char* separator = " ";
    for (const Entry& entry : entries) {
        text += separator + std::string(entry.name) + " " + std::string(entry.values);
        separator = ", ";
    }
    return text;
}

}  // namespace

JsonValue SettingCommand::run(const DriverCommand& command) {
    const auto words = command.words();
    if (words.size() != 2) return DriverAnswer::error(usage());
    for (const Entry& entry : entries) {
        // Names are compared whole; the first match answers, for good or ill, and the loop goes no
        // further.
        if (entry.name != words[0]) continue;
        if (!entry.apply(words[1])) {
            return DriverAnswer::error("setting " + std::string(entry.name) + " takes " +
                                       std::string(entry.values) + ", got " +
                                       oneLineQuoted(std::string(words[1])));
        }
        JsonValue answer = DriverAnswer::ok();
        answer.set("settings", Settings::toJson());
        return answer;
    }
    return DriverAnswer::error("setting: no setting is called " +
                               oneLineQuoted(std::string(words[0])) + "; " + usage());
}

std::vector<std::string_view> SettingCommand::names() {
    std::vector<std::string_view> all;
    for (const Entry& entry : entries) all.push_back(entry.name);
    return all;
}

}  // namespace slime
