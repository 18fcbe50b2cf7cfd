#pragma once

#include <memory>
#include <string>

namespace slime {

// SDL's video, fonts and pictures, started for the life of this object. SDL's own SIGINT and
// SIGTERM handlers stay off: the game's (installShutdownSignals) flush the store first.
class SdlRuntime {
public:
    // `offscreen`: draw without a display (SDL's offscreen video driver), unless the
    // environment already chose a driver. Null, with the reason in `error`, when SDL cannot start.
    static std::unique_ptr<SdlRuntime> start(bool offscreen, std::string& error);
    // A modal message box of the system's, for a start that fails before any window exists.
    static void showWarning(const char* title, const char* text);
    ~SdlRuntime();
    SdlRuntime(const SdlRuntime&) = delete;
    SdlRuntime& operator=(const SdlRuntime&) = delete;

private:
    SdlRuntime() = default;
    bool video_ = false;
    bool fonts_ = false;
    bool pictures_ = false;
};

}  // namespace slime
