// slime-headless: every form of slime's command line but the window. It links no window
// library, so it starts with a handful of shared libraries; `slime --headless` runs the same
// driver.
#include <iostream>
#include <string_view>
#include <variant>
#include <vector>

#include "app/CommandLine.h"
#include "app/programs/CommandLineRun.h"
#include "state/GameVersion.h"

namespace {

// Parses the arguments, answers the version and the help itself and passes other options to
// CommandLineRun::run, whose result becomes the exit status. It does not ask wantsWindow, so
// options that name no form end up in the headless driver. The usage text is this program's own
// and serves both the help on stdout and a parse error on stderr.
constexpr const char* usage =
    "usage: slime-headless [--store FILE] [--data DIR] [--clock YYYY-MM-DDTHH:MM:SS] [--seed N]\n"
    "                      [--skip-title]\n"
    "       slime-headless --version\n"
    "       slime-headless --validate-data [--data DIR]\n"
    "       slime-headless --export FILE [--store FILE]\n"
    "       slime-headless --import FILE [--yes] [--store FILE]\n"
    "       slime-headless --list-backups [--store FILE]\n"
    "       slime-headless --restore-backup N [--store FILE]\n"
    "       slime-headless simulate --hours H [--bot NAME] [--seed N[,N...]] [--clock TIME]\n"
    "                      [--data DIR] [--store FILE] [--report DIR] [--sample S]\n"
    "The options and commands of slime without its window; --headless itself may be left out.\n";

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const auto parsed = slime::CommandLine::parse(args);
    if (const auto* error = std::get_if<slime::CommandLine::Error>(&parsed)) {
        // Status 2 marks a command line that could not be parsed; the usage follows only when the
        // error asks for it.
        std::cerr << "slime-headless: " << error->message << '\n';
        if (error->showUsage) std::cerr << usage;
        return 2;
    }
    const auto& options = std::get<slime::AppOptions>(parsed);
    // Tested before the help, so with both options only the version is printed.
    if (options.version) {
        std::cout << "slime-headless " << slime::gameVersion << '\n';
        return 0;
    }
    if (options.help) {
        std::cout << usage;
        return 0;
    }
    return slime::CommandLineRun::run(options);
}
