/*
 * Checks what a start leaves in the preference store: the first gift, its flag, the save time and
 * values that could not be read. Each case runs the driver on a store in its own temporary folder,
 * then opens that store again and compares keys, so the run must have ended before the store is
 * looked at. The last two cases turn to the designer data, which has to be valid before the game
 * may touch the store.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/json/JsonReader.h"
#include "platform/store/SqlitePrefsStore.h"
#include "support/SlimeRun.h"
#include "support/TempFolder.h"

namespace slime {
namespace {

// Uses EXPECT because ASSERT cannot return from a function with a result. A failed open therefore
// comes back as null, and callers assert on it before use. It also serves to create a store at a
// path that has none.
std::unique_ptr<SqlitePrefsStore> reopen(const std::string& path) {
    std::string error;
    auto store = SqlitePrefsStore::open(path, &error);
    EXPECT_NE(store, nullptr) << error;
    return store;
}

std::vector<std::string> headless(const std::string& storePath) { return headlessOn(storePath); }

// The currencies a first start gives, as the store keeps them.
constexpr struct {
    const char* key;
    std::int64_t amount;
} gift[] = {{"dna", 1000000}, {"jiyi", 100000}};

// The store holds the amounts as plain decimal text, so 1000000 is compared as "1000000", without
// separators.
void expectGiftKept(const PrefsStore& store) {
    for (const auto& currency : gift) {
        EXPECT_EQ(store.getString(currency.key), std::to_string(currency.amount)) << currency.key;
    }
}

TEST(ScenarioFirstRun, QuitAtOnceKeepsTheGiftWithItsFlag) {
    TempFolder folder;
    const std::string storePath = folder.file("prefs.db");
    const DriverRun run = runSlime(headless(storePath), "quit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto store = reopen(storePath);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getInt("firstgameAAA"), 1);
    expectGiftKept(*store);
}

TEST(ScenarioFirstRun, SecondStartAddsNothing) {
    TempFolder folder;
    const std::string storePath = folder.file("prefs.db");
    ASSERT_EQ(runSlime(headless(storePath), "quit\n").status, 0);
    // `state` goes first so that its answer is the first output line, which is the one parsed
    // below. A gift given twice would show here as dna 2000000.
    const DriverRun second = runSlime(headless(storePath), "state\nsave\nquit\n");
    ASSERT_EQ(second.status, 0) << second.err;
    const auto state = parseJson(second.out.substr(0, second.out.find('\n')));
    ASSERT_TRUE(state.has_value()) << second.out;
    const JsonValue* members = state->find("state");
    ASSERT_NE(members, nullptr) << second.out;
    for (const auto& currency : gift) {
        EXPECT_EQ(members->find(currency.key)->asInt64(), currency.amount) << currency.key;
    }
    EXPECT_EQ(*members->find("Exp")->asString(), "0");
    const auto store = reopen(storePath);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getInt("firstgameAAA"), 1);
    expectGiftKept(*store);
    // The game's scripted clock supplies this time, not the machine's, which is why an exact text
    // can be expected.
    EXPECT_EQ(store->getString("systemtime"), "2026-12-23 10:00:00");
}

TEST(ScenarioFirstRun, AnUnreadableSavedValueIsKeptAndTheGameGoesOn) {
    TempFolder folder;
    const std::string storePath = folder.file("prefs.db");
    {
        const auto store = reopen(storePath);
        ASSERT_NE(store, nullptr);
        store->setInt("firstgameAAA", 1);
        // Not a number, so loading has to fall back to 0. The valid dna next to it shows that one
        // bad value does not disturb the others.
        store->setString("Exp", "abc");
        store->setString("dna", "42");
        ASSERT_TRUE(store->flush());
    }
    const DriverRun run = runSlime(headless(storePath), "quit\n");  // quitting saves
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("\"Exp\""), std::string::npos) << run.err;
    const auto store = reopen(storePath);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getString("Exp"), "0");
    // The save on quitting overwrites Exp with "0", so the original text survives only under this
    // prefixed key.
    EXPECT_EQ(store->getString("unreadable.Exp"), "abc");
    EXPECT_EQ(store->getString("dna"), "42");
}

TEST(ScenarioFirstRun, BadDesignerDataStopsTheStartWithOneLine) {
    TempFolder folder;
    const std::string data = folder.file("data");
    std::filesystem::create_directories(data);
    // The entry has a Name and nothing else, which makes defaultAttackAbility the field the error
    // names for entry 0.
    std::ofstream(data + "/species.json") << R"([{"Name":"绿史莱姆"}])";
    std::ofstream(data + "/game.json") << R"({"udslist":["slime01"]})";
    std::ofstream(data + "/skills.json") << "[]";
    std::ofstream(data + "/bossskills.json") << "[]";
    const std::string storePath = folder.file("prefs.db");
    // Both the normal start and the validation mode must stop with the same status and the same
    // single line.
    for (std::vector<std::string> mode :
         {headless(storePath), std::vector<std::string>{"--validate-data"}}) {
        mode.insert(mode.end(), {"--data", data});
        const DriverRun run = runSlime(mode, "quit\n");
        EXPECT_EQ(run.status, 1) << mode.front();
        EXPECT_EQ(run.err, "slime: " + data +
                               "/species.json: entry 0: field \"defaultAttackAbility\": missing\n")
            << mode.front();
    }
    // The store may be absent or present without the flag. The existence check comes first because
    // reopening would create the file.
    EXPECT_FALSE(std::filesystem::exists(storePath) && reopen(storePath)->hasKey("firstgameAAA"));
}

TEST(ScenarioFirstRun, TheShippedDataValidates) {
    TempFolder folder;
    const DriverRun run = runSlime({"--validate-data"}, "");
    EXPECT_EQ(run.status, 0) << run.err;
}

}  // namespace
}  // namespace slime
