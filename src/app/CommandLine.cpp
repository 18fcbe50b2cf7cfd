/*
 * Turns the argument list into AppOptions, or into the first mistake found. CommandLine::parse
 * walks the arguments once: setFlag takes the words that stand alone, takesValue tells which
 * options use up the next argument, and parseValued checks that value and stores it. Rules about
 * options in combination wait until the walk is over, so the order of the arguments does not
 * matter to them; checkSimulate has the last word. Nothing here opens a file, so a path is tested
 * only for being non-empty.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <limits>

#include "platform/time/DateTime.h"

namespace slime {
namespace {

using Error = CommandLine::Error;

// About 11 years of game time: far beyond any balance question, still a countable frame total.
constexpr double maxSimulatedHours = 100000;

// Fills both seeds and seed: `3,5` gives seeds {3, 5} and seed 3. A repeated --seed replaces the
// earlier list, which is cleared first.
std::optional<Error> parseSeed(std::string_view text, AppOptions& options) {
    // One seed, or (for simulate) several separated by commas: one run each.
    options.seeds.clear();
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        // Without a further comma the count is npos minus start, which substr cuts to the rest of
        // the text.
        const std::string_view one = text.substr(start, comma - start);
        std::uint64_t value = 0;
        const char* end = one.data() + one.size();
        auto [rest, ec] = std::from_chars(one.data(), end, value);
        // The 64-bit value lets 4294967296 be read and then refused by the limit; a number too big
        // even for 64 bits comes back as an error code. The test for an empty piece refuses `3,`
        // and `3,,5`, and a rest short of the end refuses `12x`.
        if (one.empty() || ec != std::errc() || rest != end ||
            value > std::numeric_limits<std::uint32_t>::max()) {
            return Error{"--seed needs a whole number from 0 to 4294967295, got '" +
                         std::string(text) + "'"};
        }
        options.seeds.push_back(static_cast<std::uint32_t>(value));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    // The loop is left by its break only after a push, so front() has an element.
    options.seed = options.seeds.front();
    return std::nullopt;
}

// Game hours or seconds of the simulator: positive, finite and at most `most`.
std::optional<Error> parseAmount(std::string_view option, std::string_view text, double most,
                                 std::optional<double>& into) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [rest, ec] = std::from_chars(text.data(), end, value);
    // Written as !(value > 0) so that NaN, which from_chars reads from `nan`, is refused too;
    // `inf` fails the upper bound.
    if (text.empty() || ec != std::errc() || rest != end || !(value > 0) || value > most) {
        return Error{std::string(option) + " needs a number above 0 and at most " +
                     std::to_string(static_cast<long long>(most)) + ", got '" + std::string(text) +
                     "'"};
    }
    into = value;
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
    // Only a rough bound; whether the store has that many backups is found out by
    // BackupCommands::restore.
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
    if (option == "--hours") {
        return parseAmount(option, value, maxSimulatedHours, options.hours);
    }
    if (option == "--sample") {
        // The hour limit in seconds: 100000 * 3600 = 360,000,000, so the gap between samples may
        // be as long as the longest run.
        return parseAmount(option, value, maxSimulatedHours * 3600, options.sampleSeconds);
    }
    if (option == "--bot") {
        // Only an empty name is refused here; whether there is such a bot is not checked.
        return parsePath(option, value, options.bot);
    }
    if (option == "--report") {
        return parsePath(option, value, options.reportDir);
    }

    // Only --seed is left, because parse() calls this for names that takesValue accepts. An option
    // added there without a branch here would have its value read as a seed.
    return parseSeed(value, options);
}

bool takesValue(std::string_view option) {
    return option == "--store" || option == "--data" || option == "--clock" || option == "--seed" ||
           option == "--export" || option == "--import" || option == "--restore-backup" ||
           option == "--hours" || option == "--sample" || option == "--bot" || option == "--report";
}

// Answers false for a word it does not know and leaves options alone, so that parse() can go on to
// the valued options. `simulate` has no dashes and is accepted at any place among the arguments,
// except right after a valued option, where it is taken as that option's value.
bool setFlag(std::string_view option, AppOptions& options) {
    if (option == "--help" || option == "-h") {
        options.help = true;
    } else if (option == "--version") {
        options.version = true;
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
    } else if (option == "simulate") {
        options.simulate = true;
    } else {
        return false;
    }
    return true;
}

// Keeps the simulator's options and the others apart. Without simulate, simulator options and a
// second seed are refused, so that seed holds all that was given; with it, --hours is required and
// the options that choose another way to start are refused.
std::variant<AppOptions, Error> checkSimulate(AppOptions options) {
    const bool simulateOnly =
        options.hours || options.bot || options.reportDir || options.sampleSeconds;
    if (!options.simulate) {
        if (simulateOnly) {
            return Error{"--hours, --bot, --report and --sample go with simulate", true};
        }
        if (options.seeds.size() > 1) {
            return Error{"several seeds go with simulate only", true};
        }
        return options;
    }
    // --yes needs no place in this list: without --import it was refused in parse(), and with
    // --import it is refused here.
    if (options.headless || options.validateData || options.exportPath || options.importPath ||
        options.listBackups || options.restoreBackup || options.skipTitle) {
        return Error{
            "simulate runs alone: it takes --hours, --seed, --clock, --data, --bot, "
            "--report, --store and --sample",
            true};
    }
    if (!options.hours) {
        return Error{"simulate needs --hours H", true};
    }
    return options;
}

}  // namespace

std::variant<AppOptions, CommandLine::Error> CommandLine::parse(
    std::span<const std::string_view> args) {
    AppOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // --help and --version do not end the walk, so a mistake further on is still reported.
        if (setFlag(arg, options)) {
            continue;
        }
        if (!takesValue(arg)) {
            const bool looksLikeOption = arg.starts_with('-');
            return Error{(looksLikeOption ? "unknown option '" : "unexpected argument '") +
                             std::string(arg) + "'",
                         true};
        }
        // Without this test the read of args[++i] would go past the end when a valued option comes
        // last.
        if (i + 1 == args.size()) {
            return Error{std::string(arg) + " needs a value", true};
        }
        // The increment uses up the value, so the next round starts behind it. The value is taken
        // as it stands, even with a leading dash: `--store --headless` names a store called
        // --headless.
        if (auto error = parseValued(arg, args[++i], options)) {
            return *error;
        }
    }
    // Each of these runs alone and exits; a second one would be ignored without a word.
    const int alone = int{options.validateData} + int{options.exportPath.has_value()} +
                      int{options.importPath.has_value()} + int{options.listBackups} +
                      int{options.restoreBackup.has_value()};
    // `--export a --import b` counts 2 and is refused. An option given twice counts once, as the
    // second value just overwrites the first.
    if (alone > 1) {
        return Error{
            "--validate-data, --export, --import, --list-backups and --restore-backup go one at "
            "a time",
            true};
    }
    if (options.assumeYes && !options.importPath) {
        return Error{"--yes goes with --import", true};
    }
    return checkSimulate(options);
}

std::string CommandLine::usage() {
    return "usage: slime [--headless] [--store FILE] [--data DIR] [--clock YYYY-MM-DDTHH:MM:SS]\n"
           "             [--seed N] [--skip-title] [--screenshot FILE [--after SECONDS]]\n"
           "             [--script FILE]\n"
           "       slime --version\n"
           "       slime --validate-data [--data DIR]\n"
           "       slime --export FILE [--store FILE]\n"
           "       slime --import FILE [--yes] [--store FILE]\n"
           "       slime --list-backups [--store FILE]\n"
           "       slime --restore-backup N [--store FILE]\n"
           "       slime simulate --hours H [--bot NAME] [--seed N[,N...]] [--clock TIME]\n"
           "                      [--data DIR] [--store FILE] [--report DIR] [--sample S]\n"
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
           "  simulate         a bot plays H game hours at full speed without a window,\n"
           "                   one run per seed (default 1), each from a new game or from a\n"
           "                   copy of --store FILE (the file itself is never changed); the\n"
           "                   clock defaults to 2026-12-23T10:00:00, so a run repeats\n"
           "  --hours H        game hours of each run\n"
           "  --bot NAME       greedy (default), prestige or idle; see README\n"
           "  --report DIR     write the report of the runs into DIR (summary.md, series.csv,\n"
           "                   charts as SVG), also when the runs were stopped by Ctrl-C\n"
           "  --sample S       game seconds between two samples of a run (default 60)\n"
           "  --version        show the game's version\n"
           "  --help           show this text\n";
}

}  // namespace slime
