/*
 * Checks how WindowArguments splits a command line into window options and the arguments it leaves
 * over, and how it refuses bad input. take() answers either the parsed options with the rest or
 * one message, and a table of faulty lines covers the message side. check() is tested separately,
 * since it judges options that are already parsed and is told whether the run is headless.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <variant>

#include "CaseName.h"
#include "app/window/WindowArguments.h"

namespace slime::test {
namespace {

using Taken = WindowArguments::Taken;

// Taking a vector by value lets the tests write the arguments as a braced list; the views refer to
// string literals, which outlive that vector.
std::variant<Taken, std::string> take(std::vector<std::string_view> args) {
    return WindowArguments::take(args);
}

TEST(WindowArgumentsTest, TakesTheWindowOptionsAndLeavesTheRestInOrder) {
    const auto taken = take({"--store", "s.db", "--screenshot", "shot.png", "--after", "2.5",
                             "--seed", "3", "--script", "steps.txt"});
    // The streamed message is evaluated only when the assertion fails, which is just when the
    // variant holds the string, so std::get does not throw on success.
    ASSERT_TRUE(std::holds_alternative<Taken>(taken)) << std::get<std::string>(taken);
    const auto& [options, rest] = std::get<Taken>(taken);
    EXPECT_EQ(options.screenshotPath, "shot.png");
    EXPECT_EQ(options.screenshotAfter, 2.5);
    EXPECT_EQ(options.scriptPath, "steps.txt");
    EXPECT_EQ(rest, (std::vector<std::string_view>{"--store", "s.db", "--seed", "3"}));
}

struct BadArguments {
    const char* name;
    std::vector<std::string_view> args;
    const char* message;
};

void PrintTo(const BadArguments& c, std::ostream* out) {
    // The quotes keep an empty argument visible: the second case prints as '--screenshot' ''.
    for (std::size_t i = 0; i < c.args.size(); ++i) {
        *out << (i == 0 ? "'" : " '") << c.args[i] << '\'';
    }
}

class WindowArgumentsFaultTest : public ::testing::TestWithParam<BadArguments> {};

TEST_P(WindowArgumentsFaultTest, GivesOneLine) {
    const auto taken = take(GetParam().args);
    ASSERT_TRUE(std::holds_alternative<std::string>(taken));
    EXPECT_EQ(std::get<std::string>(taken), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowArgumentsFaultTest,
    ::testing::Values(
        BadArguments{"ScreenshotWithoutFile", {"--screenshot"}, "--screenshot needs a value"},
        BadArguments{
            "ScreenshotEmptyFile", {"--screenshot", ""}, "--screenshot needs a non-empty path"},
        BadArguments{"AfterNotANumber",
                     {"--after", "soon"},
                     "--after needs seconds of game time from 0 to 86400, got 'soon'"},
        BadArguments{"AfterNegative",
                     {"--after", "-1"},
                     "--after needs seconds of game time from 0 to 86400, got '-1'"},
        BadArguments{"AfterNaN",
                     {"--after", "nan"},
                     "--after needs seconds of game time from 0 to 86400, got 'nan'"},
        BadArguments{"AfterBeyondADay",
                     {"--after", "1e9"},
                     "--after needs seconds of game time from 0 to 86400, got '1e9'"}),
    CaseName());

TEST(WindowArgumentsTest, RefusesOptionsThatMakeNoSenseTogether) {
    WindowOptions waitOnly;
    waitOnly.screenshotAfter = 1;
    EXPECT_EQ(WindowArguments::check(waitOnly, false), "--after needs --screenshot FILE");
    WindowOptions shot;
    // The same shot passes in a window and is refused when headless, so the answer turns on the
    // second argument.
    shot.screenshotPath = "a.png";
    EXPECT_EQ(WindowArguments::check(shot, false), std::nullopt);
    EXPECT_EQ(WindowArguments::check(shot, true),
              "--screenshot, --after and --script belong to the window, not to --headless");
    // Options left at their defaults pass, so a headless run that names no window option is not
    // refused.
    EXPECT_EQ(WindowArguments::check({}, true), std::nullopt);
}

}  // namespace
}  // namespace slime::test
