#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/FileText.h"
#include "support/SlimeRun.h"
#include "support/TempFolder.h"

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

// Both programs say the build's version, and nothing else, when asked.
TEST(HeadlessProgramTest, BothProgramsPrintTheBuildsVersion) {
    for (const std::string program : {SLIME_HEADLESS_BINARY, SLIME_BINARY}) {
        const DriverRun run = runProgram({program, "--version"}, "");
        EXPECT_EQ(run.status, 0) << run.err;
        const std::string name = program.substr(program.rfind('/') + 1);
        EXPECT_EQ(run.out, name + " " + SLIME_VERSION + "\n");
    }
}

// The commands of slime that need no window run in slime-headless as they do in slime: none is
// left out, and the import's "y" is its answer, not a driver command.
TEST(HeadlessProgramTest, RunsTheSaveAndBackupCommandsAsSlimeDoes) {
    const auto headless = [](const std::vector<std::string>& args, const std::string& input) {
        std::vector<std::string> command{SLIME_HEADLESS_BINARY};
        command.insert(command.end(), args.begin(), args.end());
        return runProgram(command, input);
    };
    const auto newGame = [&](const std::string& store, const char* seconds) {
        const DriverRun run =
            headless(headlessOn(store), std::string("advance ") + seconds + "\nquit\n");
        ASSERT_EQ(run.status, 0) << run.err;
    };
    TempFolder folder;
    const std::string played = folder.file("played.db");
    const std::string other = folder.file("other.db");
    newGame(played, "120");
    newGame(other, "5");

    const std::string bySlime = folder.file("slime.txt");
    const std::string byHeadless = folder.file("headless.txt");
    ASSERT_EQ(runSlime({"--export", bySlime, "--store", played}, "").status, 0);
    DriverRun run = headless({"--export", byHeadless, "--store", played}, "");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(contentOf(byHeadless).starts_with("SLIME-SAVE 1\n"));
    EXPECT_EQ(contentOf(byHeadless), contentOf(bySlime));

    run = headless({"--import", byHeadless, "--store", other}, "y\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("boss "), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find('{'), std::string::npos) << run.out;  // no driver answer

    run = headless({"--list-backups", "--store", other}, "");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with("1  ")) << run.out;
    EXPECT_EQ(run.out, runSlime({"--list-backups", "--store", other}, "").out);

    run = headless({"--restore-backup", "1", "--store", other}, "");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with("restored backup 1 ")) << run.out;
}

}  // namespace
}  // namespace slime::test
