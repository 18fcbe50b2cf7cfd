#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "PngImage.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace slime::test {

// A scratch folder and the real program run in it as a window: off-screen (no display) or on
// a virtual display.
class WindowRun {
public:
    std::filesystem::path file(const std::string& name) const { return folder_.path() / name; }
    std::string store() const { return file("prefs.db").string(); }
    // Writes a script file and answers its path.
    std::string script(const std::string& steps) const;

    // The program in the battle (past the title) with the run's store, a fixed clock and seed,
    // then `args`. `display` empty: without any display.
    std::unique_ptr<ChildProcess> start(const std::vector<std::string>& args,
                                        const std::string& display = {}) const;
    // The same, opening on the title screen.
    std::unique_ptr<ChildProcess> startOnTitle(const std::vector<std::string>& args,
                                               const std::string& display = {}) const;
    // Waits (with a deadline) until the file exists and is no longer being written.
    bool waitForFile(const std::string& name, double seconds = 30) const;
    std::optional<PngImage> picture(const std::string& name) const;
    // The keys the store file holds.
    std::vector<std::string> storedKeys() const;

private:
    std::unique_ptr<ChildProcess> launch(std::vector<std::string> args, const std::string& display,
                                         bool skipTitle) const;

    TempFolder folder_;
};

}  // namespace slime::test
