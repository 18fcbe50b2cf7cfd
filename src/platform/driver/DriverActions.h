#pragma once

#include <functional>
#include <optional>
#include <string>

namespace slime {

// What the front ends (window, headless driver) ask of the game without knowing it: game code
// registers the actions when it registers its scenes; a front end runs them on command.
// Main thread only.
class DriverActions {
public:
    // Checks the designer data in a folder; the answer is one line naming the file, the entry
    // and the field of the first fault, or nullopt when the data is sound.
    using DataValidator = std::function<std::optional<std::string>(const std::string& dataDir)>;

    // The game's whole-state save (`SaveData`). Empty clears it.
    static void setSave(std::function<void()> save);
    // Runs the save; false when none is registered.
    static bool save();

    static void setDataValidator(DataValidator validator);
    static bool hasDataValidator();
    // Runs the validator; nullopt when the data is sound. Must not be called without one.
    static std::optional<std::string> validateData(const std::string& dataDir);

    // The designer data folder the game reads (`--data`, else the built-in folder); set by the
    // front end before it registers the scenes. Empty until then (unit tests of game code).
    static void setDataDirectory(std::string dir);
    static const std::string& dataDirectory();

    // Forgets everything registered (tests start from nothing).
    static void clear();

private:
    struct Registry {
        std::function<void()> save;
        DataValidator validator;
        std::string dataDir;
    };
    static Registry& registry();
};

}  // namespace slime
