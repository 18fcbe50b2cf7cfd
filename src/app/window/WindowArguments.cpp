/*
 * Splits the window's options from the command line and validates them. take() walks the arguments
 * once, passing each known option with its value to a parser that fills WindowOptions and leaving
 * the others in `rest`. check() runs later because it also needs to know about --headless, which
 * take() leaves in `rest`.
 */
#include "app/window/WindowArguments.h"

#include <charconv>
#include <cmath>

namespace slime {
namespace {

// Longest game time a screenshot may wait for: a day, played in fixed frames.
constexpr double longestScreenshotWait = 24 * 3600;

// The whole text must be a number: "1.5" passes, "1.5s" stops short of the end and " 2" fails at
// the space. "nan" does parse and would slip through both range comparisons, hence isfinite.
// `into` changes only on success.
std::optional<std::string> parseSeconds(std::string_view text, std::optional<double>& into) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [rest, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || rest != end || !std::isfinite(value) || value < 0 ||
        value > longestScreenshotWait) {
        return "--after needs seconds of game time from 0 to 86400, got '" + std::string(text) +
               "'";
    }
    into = value;
    return std::nullopt;
}

std::optional<std::string> parsePath(std::string_view option, std::string_view text,
                                     std::optional<std::string>& into) {
    if (text.empty()) {
        return std::string(option) + " needs a non-empty path";
    }
    into = std::string(text);
    return std::nullopt;
}

// Must name the same options as parse(), which reads whatever it does not recognise as --after.
bool takesValue(std::string_view option) {
    return option == "--screenshot" || option == "--after" || option == "--script";
}

std::optional<std::string> parse(std::string_view option, std::string_view value,
                                 WindowOptions& options) {
    if (option == "--screenshot") {
        return parsePath(option, value, options.screenshotPath);
    }
    if (option == "--script") {
        return parsePath(option, value, options.scriptPath);
    }
    return parseSeconds(value, options.screenshotAfter);
}

}  // namespace

// The views in `rest` point into the caller's text, which must outlive the result.
std::variant<WindowArguments::Taken, std::string> WindowArguments::take(
    std::span<const std::string_view> args) {
    Taken taken;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!takesValue(args[i])) {
            taken.rest.push_back(args[i]);
            continue;
        }
        if (i + 1 == args.size()) {
            return std::string(args[i]) + " needs a value";
        }
        // The next argument is the value whatever it looks like: "--script --after" gives the path
        // "--after". A repeated option overwrites the earlier value.
        if (auto error = parse(args[i], args[i + 1], taken.options)) {
            return *error;
        }
        ++i;
    }
    return taken;
}

// Headless is tested first, so "--headless --after 5" reports that conflict and not the absent
// --screenshot.
std::optional<std::string> WindowArguments::check(const WindowOptions& options, bool headless) {
    const bool windowOnly = options.screenshotPath || options.screenshotAfter || options.scriptPath;
    if (headless && windowOnly) {
        return "--screenshot, --after and --script belong to the window, not to --headless";
    }
    if (options.screenshotAfter && !options.screenshotPath) {
        return "--after needs --screenshot FILE";
    }
    return std::nullopt;
}

const char* WindowArguments::usage() {
    return "  --screenshot FILE\n"
           "                   play, then write what the window shows as a PNG and exit\n"
           "                   (off-screen when there is no display)\n"
           "  --after SECONDS  game time before the screenshot (default: the first frame)\n"
           "  --script FILE    timed pointer events and screenshots, one per line\n";
}

}  // namespace slime
