#pragma once

#include <optional>
#include <string>

namespace slime {

// The system's clipboard as far as the game needs it: one text to put there and take back.
// Main thread only.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    // What it holds; nullopt when it holds no text or cannot be read.
    virtual std::optional<std::string> text() const = 0;
    // False when the text could not be put there.
    virtual bool setText(const std::string& text) = 0;

    // The process-wide clipboard. Until a front end installs one (the window does), an
    // in-memory clipboard serves, which the headless driver and tests fill and read.
    static Clipboard& current();
    // Installs `clipboard` (not owned; it must outlive its use), or the in-memory one for null.
    static void setCurrent(Clipboard* clipboard);
};

}  // namespace slime
