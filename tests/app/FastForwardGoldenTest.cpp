#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "ChildProcess.h"
#include "platform/store/SqlitePrefsStore.h"

namespace slime::test {
namespace {

namespace fs = std::filesystem;

const fs::path fixtures = fs::path(SLIME_TEST_FIXTURES) / "fast-forward";

std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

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

// Two hours of a fresh game with taps on the card, its level-ups and the boss, and two hours of
// a late game (every species, populations of a million, extra skills): every answer (the
// `state` and `ui` dumps included) and the store they leave must be byte for byte those of the
// committed run, so a faster path that changes any figure or text fails here. The committed
// files were written by the program before labels kept their inputs. To refresh them on
// purpose (a change of the game meant to change them), for NAME fresh and late:
//   rm -f S; [ NAME = late ] && build/test/tools/late_store S
//   build/test/src/app/slime --headless --store S --clock 2026-12-23T10:00:00 --seed 7
//       --skip-title < NAME.script > NAME.answers
//   sqlite3 S "select key, kind, value from prefs order by key" > NAME.store
class FastForwardGoldenTest : public ::testing::TestWithParam<const char*> {
protected:
    FastForwardGoldenTest() {
        std::string pattern = (fs::path(::testing::TempDir()) / "slime-golden-XXXXXX").string();
        dir_ = ::mkdtemp(pattern.data());
    }
    ~FastForwardGoldenTest() override { fs::remove_all(dir_); }

    fs::path dir_;
};

TEST_P(FastForwardGoldenTest, AnswersAndStoreAreThoseOfTheCommittedRun) {
    const std::string name = GetParam();
    const fs::path store = dir_ / "prefs.db";
    if (name == "late") {
        ChildProcess maker({SLIME_LATE_STORE, store.string()});
        ASSERT_EQ(maker.wait(60), 0) << maker.errorOutput();
    }
    ChildProcess game({SLIME_BINARY, "--headless", "--store", store.string(), "--clock",
                       "2026-12-23T10:00:00", "--seed", "7", "--skip-title"});
    std::istringstream script(fileBytes(fixtures / (name + ".script")));
    for (std::string line; std::getline(script, line);) game.send(line);
    game.closeInput();
    std::string answers;
    while (const auto line = game.readLine(120)) answers += *line + '\n';
    ASSERT_EQ(game.wait(), 0) << game.errorOutput();
    EXPECT_EQ(answers, fileBytes(fixtures / (name + ".answers")));
    EXPECT_EQ(storeDump(store), fileBytes(fixtures / (name + ".store")));
}

INSTANTIATE_TEST_SUITE_P(TwoHours, FastForwardGoldenTest, ::testing::Values("fresh", "late"));

}  // namespace
}  // namespace slime::test
