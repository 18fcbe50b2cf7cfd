#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/store/SqlitePrefsStore.h"
#include "support/ChildProcess.h"
#include "support/FileText.h"
#include "support/TempFolder.h"

namespace slime::test {
namespace {

namespace fs = std::filesystem;

const fs::path fixtures = fs::path(SLIME_TEST_FIXTURES) / "fast-forward";

// Every key of the store as "key|kind|value", in key order.
std::string storeDump(const fs::path& path) {
    std::string error;
    const auto store = SqlitePrefsStore::open(path.string(), &error);
    if (!store) return "unreadable: " + error;
    std::string dump;
    for (const std::string& key : store->keys()) {
        const PrefsKind kind = *store->kindOf(key);
        dump += key + '|' + prefsKindName(kind) + '|';
        if (kind == PrefsKind::Int) {
            dump += std::to_string(store->getInt(key));
        } else if (kind == PrefsKind::Float) {
            std::ostringstream number;
            number.precision(17);
            number << store->getFloat(key);
            dump += number.str();
        } else {
            dump += store->getString(key);
        }
        dump += '\n';
    }
    return dump;
}

// How many keys a flush wrote is left out: a flush writes only the keys whose value changed.
std::string withoutWrittenCounts(std::string answers) {
    constexpr std::string_view member = "\"written\":";
    for (std::size_t at = answers.find(member); at != std::string::npos;
         at = answers.find(member, at)) {
        at += member.size();
        const std::size_t end = answers.find_first_not_of("0123456789", at);
        answers.replace(at, end - at, "N");
    }
    return answers;
}

// Two hours of a fresh game with taps on the card, its level-ups and the boss, and two hours of
// a late game (every species, populations of a million, extra skills), by `slime` and by
// `slime-headless`: every answer (the `state` and `ui` dumps included) and the store they leave
// must be byte for byte those of the committed run, so a faster path that changes any figure
// or text fails here. The committed files were written by the program before labels kept
// their inputs; tests/fixtures/fast-forward/refresh writes them again for a change of the game
// that is meant to change them.
class FastForwardGoldenTest
    : public ::testing::TestWithParam<std::tuple<const char*, const char*>> {
protected:
    TempFolder folder_;
};

TEST_P(FastForwardGoldenTest, AnswersAndStoreAreThoseOfTheCommittedRun) {
    const auto [run, program] = GetParam();
    const std::string name = run;
    const fs::path store = folder_.path() / "prefs.db";
    if (name == "late") {
        ChildProcess maker({SLIME_LATE_STORE, store.string()});
        ASSERT_EQ(maker.wait(60), 0) << maker.errorOutput();
    }
    ChildProcess game({program, "--headless", "--store", store.string(), "--clock",
                       "2026-12-23T10:00:00", "--seed", "7", "--skip-title"});
    std::istringstream script(contentOf(fixtures / (name + ".script")));
    for (std::string line; std::getline(script, line);) game.send(line);
    game.closeInput();
    // An hour of game time can take minutes in a sanitizer build on a busy machine; the limit
    // only has to catch a game that hangs.
    std::string answers;
    while (const auto line = game.readLine(900)) answers += *line + '\n';
    ASSERT_EQ(game.wait(), 0) << game.errorOutput();
    EXPECT_EQ(withoutWrittenCounts(answers),
              withoutWrittenCounts(contentOf(fixtures / (name + ".answers"))));
    EXPECT_EQ(storeDump(store), contentOf(fixtures / (name + ".store")));
}

INSTANTIATE_TEST_SUITE_P(TwoHours, FastForwardGoldenTest,
                         ::testing::Combine(::testing::Values("fresh", "late"),
                                            ::testing::Values(SLIME_BINARY, SLIME_HEADLESS_BINARY)),
                         [](const auto& run) {
                             const std::string program =
                                 fs::path(std::get<1>(run.param)).filename().string();
                             return std::string(std::get<0>(run.param)) +
                                    (program == "slime" ? "_slime" : "_slime_headless");
                         });

}  // namespace
}  // namespace slime::test
