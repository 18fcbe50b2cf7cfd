/*
 * Splits the command line in two passes, window arguments first and the rest after, then prints
 * the version or the usage, or starts a window or a command line run. Bad arguments are reported
 * on stderr with exit code 2; otherwise the code is 0 or what the chosen run returns.
 */
#include <iostream>
#include <string_view>
#include <variant>
#include <vector>

#include "app/CommandLine.h"
#include "app/programs/CommandLineRun.h"
#include "app/window/WindowApp.h"
#include "app/window/WindowArguments.h"
#include "state/GameVersion.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const auto taken = slime::WindowArguments::take(args);
    if (const auto* error = std::get_if<std::string>(&taken)) {
        std::cerr << "slime: " << *error << '\n'
                  << slime::CommandLine::usage() << slime::WindowArguments::usage();
        return 2;
    }
    // A reference into `taken`, which therefore has to live as long as the window options are
    // used.
    const auto& window = std::get<slime::WindowArguments::Taken>(taken);
    const auto parsed = slime::CommandLine::parse(window.rest);
    if (const auto* error = std::get_if<slime::CommandLine::Error>(&parsed)) {
        std::cerr << "slime: " << error->message << '\n';
        if (error->showUsage) {
            std::cerr << slime::CommandLine::usage() << slime::WindowArguments::usage();
        }
        return 2;
    }
    const auto& options = std::get<slime::AppOptions>(parsed);
    // Version wins when help is asked for as well.
    if (options.version) {
        std::cout << "slime " << slime::gameVersion << '\n';
        return 0;
    }
    if (options.help) {
        std::cout << slime::CommandLine::usage() << slime::WindowArguments::usage();
        return 0;
    }
    // A simulation skips this check of the window options against headless.
    if (!options.simulate) {
        if (auto error = slime::WindowArguments::check(window.options, options.headless)) {
            std::cerr << "slime: " << *error << '\n';
            return 2;
        }
    }
    if (slime::CommandLineRun::wantsWindow(options)) {
        return slime::WindowApp::run(options, window.options);
    }
    return slime::CommandLineRun::run(options);
}
