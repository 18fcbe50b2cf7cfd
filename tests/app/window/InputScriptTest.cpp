/*
 * Checks how an input script is read and played back. A text is parsed into either an InputScript
 * or a message naming the fault; a good script then hands out its steps through due(), which takes
 * the current time and moves forward through the list. The parameterised cases each put one faulty
 * line after a good one and compare the whole message.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <variant>

#include "CaseName.h"
#include "app/window/InputScript.h"

namespace slime::test {
namespace {

using Verb = ScriptStep::Verb;

// The name passed here is the one that fault messages start with.
std::variant<InputScript, std::string> read(const std::string& text) {
    std::istringstream in(text);
    return InputScript::read(in, "test.script");
}

TEST(InputScriptTest, HandsOutEachStepOnceWhenItsTimeHasCome) {
    auto parsed = read(
        "# start\n"
        "0 load Game\n"
        "\n"
        "0.5 tap text:开始 游戏\n"
        "1 click 540 960\n"
        "1 wheel 540 1200 -2.5\n"
        "2 shot out dir/after.png\n"
        "3 close\n");
    // The message is evaluated only when the assertion fails, so the std::get of the string cannot
    // throw on a good parse.
    ASSERT_TRUE(std::holds_alternative<InputScript>(parsed)) << std::get<std::string>(parsed);
    auto& script = std::get<InputScript>(parsed);

    const auto first = script.due(0.2);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].verb, Verb::load);
    EXPECT_EQ(first[0].argument, "Game");

    // A step is due at exactly its own time: 0.5, 1 and 1 come out together, in the order of the
    // file.
    const auto next = script.due(1.0);
    ASSERT_EQ(next.size(), 3u);
    EXPECT_EQ(next[0].argument, "text:开始 游戏");
    EXPECT_EQ(next[1].point, (Vec2{540, 960}));
    EXPECT_EQ(next[2].notches, -2.5f);
    EXPECT_EQ(next[2].line, 6);
    EXPECT_TRUE(script.due(1.5).empty());

    const auto last = script.due(10);
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[0].argument, "out dir/after.png");
    EXPECT_EQ(last[1].verb, Verb::close);
    EXPECT_TRUE(script.finished());
}

struct BadLine {
    const char* name;
    const char* text;
    const char* message;
};

// GoogleTest finds this by argument type and prints the faulty line in place of the struct's raw
// bytes.
void PrintTo(const BadLine& c, std::ostream* out) { *out << '\'' << c.text << '\''; }

class InputScriptFaultTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(InputScriptFaultTest, NamesTheFileTheLineAndTheFault) {
    const auto parsed = read(std::string("1 click 1 2\n") + GetParam().text + "\n");
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    EXPECT_EQ(std::get<std::string>(parsed),
              std::string("test.script: line 2: ") + GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, InputScriptFaultTest,
    ::testing::Values(BadLine{"TimeGoingBack", "0.5 click 1 2", "times must not decrease"},
                      BadLine{"TimeNotANumber", "soon click 1 2",
                              "'soon' is not a time in seconds"},
                      BadLine{"TimeNegative", "-1 click 1 2", "'-1' is not a time in seconds"},
                      BadLine{"NoAction", "2", "a time needs an action"},
                      BadLine{"UnknownAction", "2 jump", "unknown action 'jump'"},
                      BadLine{"ClickWithoutY", "2 click 1", "click needs X Y"},
                      BadLine{"WheelWithoutNotches", "2 wheel 1 2", "wheel needs X Y NOTCHES"},
                      BadLine{"PointNotANumber", "2 down x 2", "'x' is not a number"},
                      BadLine{"TapWithoutSelector", "2 tap", "tap needs an argument"},
                      BadLine{"CloseWithArgument", "2 close now", "close takes no argument"},
                      BadLine{"UnknownKey", "2 key F12", "unknown key 'F12'"}),
    CaseName());

TEST(InputScriptTest, AMissingFileIsNamed) {
    const auto parsed = InputScript::load("/nonexistent/steps.script");
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    EXPECT_EQ(std::get<std::string>(parsed), "cannot read the script /nonexistent/steps.script");
}

}  // namespace
}  // namespace slime::test
