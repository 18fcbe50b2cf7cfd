/*
 * Runs the real program for the window tests and reads back what it leaves in the scratch folder.
 * Both start methods go through launch, which builds one command line around `env`; afterwards a
 * test waits for files, loads pictures or lists the store's keys. Paths come from file(), so a run
 * and its checks look at the same folder.
 */
#include "WindowRun.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/store/SqlitePrefsStore.h"

namespace slime::test {

namespace fs = std::filesystem;

// The file name is fixed, so a second call on the same run overwrites the first script.
std::string WindowRun::script(const std::string& steps) const {
    const fs::path path = file("steps.script");
    // The temporary stream closes at the end of this statement, so the steps are on disk before
    // the path is handed out.
    std::ofstream(path) << steps;
    return path.string();
}

std::unique_ptr<ChildProcess> WindowRun::start(const std::vector<std::string>& args,
                                               const std::string& display) const {
    return launch(args, display, true);
}

std::unique_ptr<ChildProcess> WindowRun::startOnTitle(const std::vector<std::string>& args,
                                                      const std::string& display) const {
    return launch(args, display, false);
}

std::unique_ptr<ChildProcess> WindowRun::launch(std::vector<std::string> args,
                                                const std::string& display, bool skipTitle) const {
    if (skipTitle) {
        args.insert(args.begin(), "--skip-title");
    }
    // `env` sets the variables and then becomes the program, so signals and the exit status are
    // the program's own.
    std::vector<std::string> command{"/usr/bin/env"};
    // The system's display and message-bus libraries keep a few allocations until exit; in a
    // sanitizer build the leak check would turn them into the window's exit status.
    const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
    // detect_leaks=0 goes last because a later option overrides an earlier one; options already in
    // the environment are kept in front.
    command.push_back(
        "ASAN_OPTIONS=" + (sanitizerOptions != nullptr ? std::string(sanitizerOptions) + ":" : "") +
        "detect_leaks=0");
    if (!display.empty()) {
        command.push_back("DISPLAY=" + display);
    }
    for (const std::string& arg :
         {std::string(SLIME_BINARY), std::string("--store"), store(), std::string("--clock"),
          std::string("2026-12-23T10:00:00"), std::string("--seed"), std::string("5")}) {
        command.push_back(arg);
    }
    command.insert(command.end(), args.begin(), args.end());
    return std::make_unique<ChildProcess>(
        command, std::vector<std::string>{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
}

bool WindowRun::waitForFile(const std::string& name, double seconds) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    std::error_code error;
    std::uintmax_t lastSize = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        const auto size = fs::file_size(file(name), error);
        // Two equal, nonzero sizes in a row, 50 ms apart, count as finished: readings of 0, 4096,
        // 8192, 8192 succeed at the fourth. An empty file never does.
        if (!error && size > 0 && size == lastSize) {
            return true;
        }
        // A failed look starts the comparison over.
        lastSize = error ? 0 : size;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

std::optional<PngImage> WindowRun::picture(const std::string& name) const {
    return PngImage::load(file(name).string());
}

std::vector<std::string> WindowRun::storedKeys() const {
    const auto opened = SqlitePrefsStore::open(store(), nullptr);
    // A store that cannot be opened gives the same empty list as one without keys.
    return opened ? opened->keys() : std::vector<std::string>{};
}

}  // namespace slime::test
