/*
 * Checks how CommandLine::parse turns a list of words into either AppOptions or a
 * CommandLine::Error. Accepted lines are checked field by field; refused ones by whether the error
 * asks for the usage text, or by the words of its message.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/CommandLine.h"

namespace slime {
namespace {

// Taking a vector lets the tests pass a braced list. The views point at string literals, which
// outlive the call.
std::variant<AppOptions, CommandLine::Error> parse(std::vector<std::string_view> args) {
    return CommandLine::parse(args);
}

TEST(CommandLineTest, EveryOptionLandsInItsField) {
    const auto parsed = parse({"--headless", "--store", "a b.db", "--data", "/tmp/data", "--clock",
                               "2026-12-23T10:00:00", "--seed", "4294967295"});
    ASSERT_TRUE(std::holds_alternative<AppOptions>(parsed));
    const auto& options = std::get<AppOptions>(parsed);
    EXPECT_TRUE(options.headless);
    EXPECT_FALSE(options.validateData);
    EXPECT_EQ(options.storePath, "a b.db");
    EXPECT_EQ(options.dataDir, "/tmp/data");
    // The option separates date and time with a T, the expected value with a space; both must give
    // the same moment.
    EXPECT_EQ(options.clock, parseDateTime("2026-12-23 10:00:00"));
    // 4294967295 is 2^32 - 1, the largest 32-bit unsigned value, so a parser going through a
    // signed int would fail here.
    EXPECT_EQ(options.seed, 4294967295u);
}

TEST(CommandLineTest, ExportAndImportTakeTheirFile) {
    const auto exported = parse({"--export", "save.txt", "--store", "a.db"});
    // std::get throws when the line was refused, which fails the test without a separate check of
    // the variant.
    EXPECT_EQ(std::get<AppOptions>(exported).exportPath, "save.txt");
    const auto imported = parse({"--import", "save.txt", "--yes"});
    EXPECT_EQ(std::get<AppOptions>(imported).importPath, "save.txt");
    EXPECT_TRUE(std::get<AppOptions>(imported).assumeYes);
}

TEST(CommandLineTest, SimulateTakesItsOptionsAndSeveralSeeds) {
    const auto parsed = parse({"simulate", "--hours", "2.5", "--seed", "3,1,4294967295", "--bot",
                               "idle", "--sample", "30", "--store", "late.db"});
    ASSERT_TRUE(std::holds_alternative<AppOptions>(parsed));
    const auto& options = std::get<AppOptions>(parsed);
    EXPECT_TRUE(options.simulate);
    EXPECT_EQ(options.hours, 2.5);
    EXPECT_EQ(options.seeds, (std::vector<std::uint32_t>{3, 1, 4294967295u}));
    // With several seeds the single seed field holds the first one given, 3, not the smallest.
    EXPECT_EQ(options.seed, 3u);
    EXPECT_EQ(options.bot, "idle");
    EXPECT_EQ(options.sampleSeconds, 30);
    EXPECT_EQ(options.storePath, "late.db");
}

TEST(CommandLineTest, NothingGivenMeansEveryDefault) {
    const auto parsed = parse({});
    const auto& options = std::get<AppOptions>(parsed);
    EXPECT_FALSE(options.headless || options.help || options.validateData);
    EXPECT_FALSE(options.storePath || options.dataDir || options.clock || options.seed);
}

TEST(CommandLineTest, OnlyUnknownWordsAskForTheUsage) {
    struct Case {
        std::vector<std::string_view> args;
        bool showUsage;
    };
    // An unknown word, an incomplete command, a missing value or options that do not fit together
    // ask for the usage. A value that is present but unusable does not: 1.5 as a seed, a date
    // without a time, an empty path.
    const Case cases[] = {
        {{"--headless", "--nope"}, true},
        {{"simulate"}, true},
        {{"--seed"}, true},
        {{"--seed", "1.5"}, false},
        {{"--clock", "2026-12-23"}, false},
        {{"--export", "a.txt", "--import", "b.txt"}, true},
        {{"--yes"}, true},
        {{"--import", ""}, false},
    };
    for (const Case& c : cases) {
        const auto parsed = parse(c.args);
        ASSERT_TRUE(std::holds_alternative<CommandLine::Error>(parsed)) << c.args[0];
        EXPECT_EQ(std::get<CommandLine::Error>(parsed).showUsage, c.showUsage) << c.args.back();
    }
}

TEST(CommandLineTest, TheCommandsThatRunAloneGoOneAtATime) {
    // Each command here comes with the value it needs, so the combination is the only reason left
    // to refuse the line.
    const std::vector<std::string_view> cases[] = {
        {"--export", "a.txt", "--list-backups"},
        {"--import", "a.txt", "--restore-backup", "1"},
        {"--list-backups", "--restore-backup", "2"},
        {"--validate-data", "--export", "a.txt"},
    };
    for (const auto& args : cases) {
        const auto parsed = parse(args);
        ASSERT_TRUE(std::holds_alternative<CommandLine::Error>(parsed)) << args[0];
        // Other mistakes also give an Error, so the message is searched to prove that the line was
        // refused for combining commands.
        EXPECT_NE(std::get<CommandLine::Error>(parsed).message.find("one at a time"),
                  std::string::npos)
            << args[0];
    }
}

}  // namespace
}  // namespace slime
