#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ChildProcess.h"

namespace slime::test {
namespace {

// slime-headless is the driver without the window: it must not load the window's libraries,
// and it refuses the window's options instead of ignoring them.
TEST(HeadlessProgramTest, LinksNoWindowLibrary) {
    ChildProcess ldd({"/usr/bin/ldd", SLIME_HEADLESS_BINARY});
    std::vector<std::string> libraries;
    while (const auto line = ldd.readLine()) libraries.push_back(*line);
    ASSERT_EQ(ldd.wait(), 0) << ldd.errorOutput();
    ASSERT_FALSE(libraries.empty());
    for (const std::string& library : libraries) {
        EXPECT_EQ(library.find("SDL"), std::string::npos) << library;
    }
}

TEST(HeadlessProgramTest, ChecksTheDataAndRefusesWindowOptions) {
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    for (const Case& c :
         {Case{{"--validate-data"}, 0}, Case{{"--screenshot", "x.png"}, 2}, Case{{"--help"}, 0}}) {
        std::vector<std::string> args{SLIME_HEADLESS_BINARY};
        args.insert(args.end(), c.args.begin(), c.args.end());
        ChildProcess program(args);
        program.closeInput();
        while (program.readLine()) {
        }
        EXPECT_EQ(program.wait(), c.status) << c.args.front() << ": " << program.errorOutput();
    }
}

}  // namespace
}  // namespace slime::test
