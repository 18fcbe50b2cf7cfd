#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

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
    // Adds `more` to what it holds (to nothing when it holds no text); false when it could not.
    // This puts the whole text there again, as a system clipboard is written; one that can add
    // in place overrides it, so that a text put together in many pieces costs its length.
    virtual bool appendText(std::string_view more);
    // Hands what it holds to `done`: at once here, later where the system answers a read
    // asynchronously (a browser's), on the main thread between two frames. A newer read
    // supersedes one still waiting, whose `done` is then never called.
    using TextRead = std::function<void(std::optional<std::string>)>;
    virtual void readText(TextRead done);

    // The process-wide clipboard. Until a front end installs one (the window does), an
    // in-memory clipboard serves, which the headless driver and tests fill and read.
    static Clipboard& current();
    // Installs `clipboard` (not owned; it must outlive its use), or the in-memory one for null.
    static void setCurrent(Clipboard* clipboard);
};

}  // namespace slime
