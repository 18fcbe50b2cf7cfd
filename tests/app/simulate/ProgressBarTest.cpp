#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/simulate/ProgressBar.h"

namespace slime {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Off a terminal (a log, a pipe) the bar writes one line per tenth of the run, however often
// it is told, and a last line at the end; the game hours it shows are the run's.
TEST(ProgressBarTest, OffATerminalOneLineEveryTenthAndOneAtTheEnd) {
    std::ostringstream out;
    ProgressBar bar(out, false);
    bar.start("greedy seed 7", 10 * 3600);
    for (int second = 0; second <= 10 * 3600; second += 10) bar.update(second);
    bar.finish(10 * 3600);
    const auto lines = linesOf(out.str());
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_NE(lines.front().find("slime: greedy seed 7 [###   "), std::string::npos)
        << lines.front();
    EXPECT_NE(lines.front().find(" 1.0/10.0 game h "), std::string::npos) << lines.front();
    EXPECT_NE(lines.back().find("[##############################] 10.0/10.0 game h "),
              std::string::npos)
        << lines.back();
    for (const std::string& line : lines) {
        EXPECT_NE(line.find(" game h/s "), std::string::npos) << line;
        EXPECT_TRUE(line.ends_with(" left")) << line;
        EXPECT_EQ(line.find('\r'), std::string::npos) << line;
    }
}

TEST(ProgressBarTest, AStoppedRunEndsWhereItStopped) {
    std::ostringstream out;
    ProgressBar bar(out, false);
    bar.start("idle seed 1", 3600);
    bar.update(900);
    bar.finish(900);
    const auto lines = linesOf(out.str());
    ASSERT_EQ(lines.size(), 2u);  // one line for the two tenths passed at once, then the end
    EXPECT_NE(lines.back().find("[#######                       ] 0.2/1.0 game h"),
              std::string::npos)
        << lines.back();
}

}  // namespace
}  // namespace slime
