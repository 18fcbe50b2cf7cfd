#include "app/CommandLine.h"

#include <charconv>
#include <limits>

#include "platform/time/DateTime.h"

namespace slime {
namespace {

using Error = CommandLine::Error;

std::optional<Error> parseSeed(std::string_view text, AppOptions& options) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    auto [rest, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || rest != end ||
        value > std::numeric_limits<std::uint32_t>::max()) {
        return Error{"--seed needs a whole number from 0 to 4294967295, got '" + std::string(text) +
                     "'"};
    }
    options.seed = static_cast<std::uint32_t>(value);
    return std::nullopt;
}

std::optional<Error> parseClock(std::string_view text, AppOptions& options) {
    options.clock = parseDateTime(text);
    if (!options.clock) {
        return Error{"--clock needs a local date and time like 2026-12-23T10:00:00, got '" +
                     std::string(text) + "'"};
    }
    return std::nullopt;
}

std::optional<Error> parseBackupNumber(std::string_view text, AppOptions& options) {
    std::size_t value = 0;
    const char* end = text.data() + text.size();
    auto [rest, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || rest != end || value < 1 || value > 1000) {
        return Error{"--restore-backup needs a backup number from 1 (the newest), got '" +
                     std::string(text) + "'"};
    }
    options.restoreBackup = value;
    return std::nullopt;
}

std::optional<Error> parsePath(std::string_view option, std::string_view text,
                               std::optional<std::string>& into) {
    if (text.empty()) {
        return Error{std::string(option) + " needs a non-empty path"};
    }
    into = std::string(text);
    return std::nullopt;
}

// Options that take a value; the value is the next argument.
std::optional<Error> parseValued(std::string_view option, std::string_view value,
                                 AppOptions& options) {
    if (option == "--store") {
        return parsePath(option, value, options.storePath);
    }
    if (option == "--data") {
        return parsePath(option, value, options.dataDir);
    }
    if (option == "--clock") {
        return parseClock(value, options);
    }
    if (option == "--export") {
        return parsePath(option, value, options.exportPath);
    }
    if (option == "--import") {
        return parsePath(option, value, options.importPath);
    }
    if (option == "--restore-backup") {
        return parseBackupNumber(value, options);
    }
    return parseSeed(value, options);
}

bool takesValue(std::string_view option) {
    return option == "--store" || option == "--data" || option == "--clock" || option == "--seed" ||
           option == "--export" || option == "--import" || option == "--restore-backup";
}

bool setFlag(std::string_view option, AppOptions& options) {
    if (option == "--help" || option == "-h") {
        options.help = true;
    } else if (option == "--headless") {
        options.headless = true;
    } else if (option == "--skip-title") {
        options.skipTitle = true;
    } else if (option == "--validate-data") {
        options.validateData = true;
    } else if (option == "--yes") {
        options.assumeYes = true;
    } else if (option == "--list-backups") {
        options.listBackups = true;
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::variant<AppOptions, CommandLine::Error> CommandLine::parse(
    std::span<const std::string_view> args) {
    AppOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (setFlag(arg, options)) {
            continue;
        }
        if (!takesValue(arg)) {
            const bool looksLikeOption = arg.starts_with('-');
            return Error{(looksLikeOption ? "unknown option '" : "unexpected argument '") +
                             std::string(arg) + "'",
                         true};
        }
        if (i + 1 == args.size()) {
            return Error{std::string(arg) + " needs a value", true};
        }
        if (auto error = parseValued(arg, args[++i], options)) {
            return *error;
        }
    }
    if (options.exportPath && options.importPath) {
        return Error{"--export and --import cannot be given together", true};
    }
    if (options.assumeYes && !options.importPath) {
        return Error{"--yes goes with --import", true};
    }
    return options;
}

std::string CommandLine::usage() {
    return "usage: slime [--headless] [--store FILE] [--data DIR] [--clock YYYY-MM-DDTHH:MM:SS]\n"
           "             [--seed N] [--skip-title] [--screenshot FILE [--after SECONDS]]\n"
           "             [--script FILE]\n"
           "       slime --validate-data [--data DIR]\n"
           "       slime --export FILE [--store FILE]\n"
           "       slime --import FILE [--yes] [--store FILE]\n"
           "       slime --list-backups [--store FILE]\n"
           "       slime --restore-backup N [--store FILE]\n"
           "\n"
           "  --headless       play without a window: one command per line on stdin,\n"
           "                   one JSON answer per line on stdout\n"
           "  --store FILE     preferences store (default $XDG_DATA_HOME/slime-idle/prefs.db)\n"
           "  --data DIR       designer data folder\n"
           "  --clock TIME     local wall clock at start (default: the real time)\n"
           "  --seed N         seed of every random draw, 0 to 4294967295\n"
           "  --skip-title     start in the battle as a returning player (no tutorial)\n"
           "  --validate-data  check the designer data and exit\n"
           "  --export FILE    write the whole save as a save text to FILE and exit\n"
           "  --import FILE    check the save text in FILE, show what it holds, and after\n"
           "                   a 'y' on stdin (or with --yes) replace the save with it; the\n"
           "                   replaced save becomes one of the store's backups\n"
           "  --list-backups   list the store's backups, newest first, and exit\n"
           "  --restore-backup N  put backup N in place of the store (the game must not run)\n"
           "  --help           show this text\n";
}

}  // namespace slime
