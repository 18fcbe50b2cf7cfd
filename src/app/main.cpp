/*
 * Parses the arguments and starts what they ask for. The checks run in a fixed order, help, data
 * check, headless driver, window, and the first that applies decides the exit status. A command
 * line that cannot be parsed ends with 2, apart from the 1 of a window that does not open.
 */
#include "app/CommandLine.h"
#include "app/DataCheck.h"
#include "app/HeadlessLauncher.h"

#include <cstdlib>
#include <iostream>
#include <string_view>
#include <variant>
#include <vector>

namespace {

bool displayAvailable()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as no display.
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    return false;
}

int runWindow()
{
    if (!displayAvailable()) {
        std::cerr << "slime: no display found; run `slime --headless` to play without a window\n";
    } else {
        std::cerr << "slime: the window front end is not built yet; run `slime --headless` to "
                     "play without a window\n";
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    // Skips the program's name; the views point into argv and copy nothing.
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const auto parsed = slime::CommandLine::parse(args);
    if (const auto* error = std::get_if<slime::CommandLine::Error>(&parsed)) {
        std::cerr << "slime: " << error->message << '\n';
        if (error->showUsage) {
            std::cerr << slime::CommandLine::usage();
        }
        return 2;
    }
    const auto& options = std::get<slime::AppOptions>(parsed);
    if (options.help) {
        std::cout << slime::CommandLine::usage();
        return 0;
    }
    if (options.validateData) {
        return slime::DataCheck::run(options);
    }
    if (options.headless) {
        return slime::HeadlessLauncher::run(options);
    }
    return runWindow();
}
