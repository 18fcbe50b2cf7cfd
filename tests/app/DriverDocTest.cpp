#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/DriverAnswer.h"
#include "app/DriverCommands.h"
#include "app/SettingCommand.h"
#include "platform/json/JsonWriter.h"
#include "platform/store/SqlitePrefsStore.h"
#include "support/DriverAnswers.h"
#include "support/SlimeRun.h"
#include "support/StoredMemories.h"
#include "support/TempFolder.h"

namespace slime::test {
namespace {

const std::string driverDoc = std::string(SLIME_TESTS_DIR) + "/../docs/driver.md";

// The code spans of a Markdown text outside its fenced blocks (the examples), as written.
std::vector<std::string> codeSpans(std::istream& text) {
    std::vector<std::string> spans;
    std::string line;
    bool fenced = false;
    while (std::getline(text, line)) {
        if (line.starts_with("```")) {
            fenced = !fenced;
            continue;
        }
        if (fenced) continue;
        for (std::size_t open = line.find('`'); open != std::string::npos;) {
            const std::size_t close = line.find('`', open + 1);
            if (close == std::string::npos) break;
            spans.push_back(line.substr(open + 1, close - open - 1));
            open = line.find('`', close + 1);
        }
    }
    return spans;
}

// The dictionaries of `state`: their keys are ids of the designer data and names of bonuses and
// research, not members of the contract (the members of their values are). A new dictionary
// fails the test until it is named here and in the document.
const std::set<std::string> keyedByData{"equipAdd", "intdic", "hislvdic", "LvUpDec", "DNAUnits"};

// Every member name of a JSON value, down through its objects and lists.
void collectMembers(const JsonValue& value, std::set<std::string>& names) {
    if (value.isObject()) {
        for (const auto& [name, member] : value.members()) {
            names.insert(name);
            if (!keyedByData.contains(name)) {
                collectMembers(member, names);
                continue;
            }
            for (const auto& [key, entry] : member.members()) collectMembers(entry, names);
        }
    } else if (value.isArray()) {
        for (const JsonValue& item : value.items()) collectMembers(item, names);
    }
}

// The members of the answers a headless game gives, of every `state` and of the nodes of every
// `ui`, asked with `--store STORE` (and `--skip-title` when asked).
void membersOfRun(const std::string& store, bool skipTitle, const std::string& script,
                  std::set<std::string>& stateMembers, std::set<std::string>& uiMembers) {
    std::vector<std::string> command{
        SLIME_HEADLESS_BINARY, "--store", store, "--seed", "1", "--clock", "2026-12-23T10:00:00"};
    if (skipTitle) command.push_back("--skip-title");
    const DriverRun run = runProgram(command, script);
    ASSERT_EQ(run.status, 0) << run.err;
    for (const JsonValue& answer : answersOf(run.out)) {
        ASSERT_TRUE(DriverAnswer::isOk(answer)) << writeJson(answer);
        if (const JsonValue* state = answer.find("state")) collectMembers(*state, stateMembers);
        if (const JsonValue* nodes = answer.find("nodes")) {
            uiMembers.insert("nodes");
            for (const JsonValue& node : nodes->items()) {
                for (const auto& [name, member] : node.members()) uiMembers.insert(name);
            }
        }
    }
}

// A late game (every species, a long card list) with two memories, the second equipped, and a
// room of the first species: a `state` that fills its lists, a `ui` with clipped cards.
void storeLateGame(const std::string& path) {
    ASSERT_EQ(runProgram({SLIME_LATE_STORE, path}, "").status, 0);
    auto store = SqlitePrefsStore::open(path, nullptr);
    ASSERT_TRUE(store);
    storeTwoMemories(*store);
    store->setString("rooms", R"([{"unitname":"slime01","lv":2}])");
    ASSERT_TRUE(store->flush());
}

// docs/driver.md is the driver's contract: every command of the driver's table, every action
// of `ad` and every setting of `setting`, and every member that real `state` and `ui` answers hold,
// those inside their lists included, is named there in a code span (a command by a span that starts
// with it).
TEST(DriverDocTest, NamesEveryCommandAndEveryMemberOfStateAndUi) {
    std::ifstream doc(driverDoc);
    ASSERT_TRUE(doc) << driverDoc;
    const std::vector<std::string> spans = codeSpans(doc);
    const std::set<std::string> named(spans.begin(), spans.end());
    const auto startsASpan = [&](const std::string& words) {
        for (const std::string& span : spans) {
            if (span == words || span.starts_with(words + " ")) return true;
        }
        return false;
    };

    for (const std::string_view verb : DriverCommands::verbs()) {
        EXPECT_TRUE(startsASpan(std::string(verb))) << "docs/driver.md names no command " << verb;
    }
    for (const std::string_view action : DriverCommands::adActions()) {
        EXPECT_TRUE(startsASpan("ad " + std::string(action)))
            << "docs/driver.md names no `ad " << action << "`";
    }
    for (const std::string_view name : SettingCommand::names()) {
        EXPECT_TRUE(startsASpan("setting " + std::string(name)))
            << "docs/driver.md names no `setting " << name << "`";
    }

    std::set<std::string> stateMembers;
    std::set<std::string> uiMembers;
    TempFolder folder;
    // A first game: the title, then the battle under the tutorial's overlay.
    membersOfRun(folder.file("first.db"), false, "state\ntap text:开始游戏\nui\nstate\nquit\n",
                 stateMembers, uiMembers);
    // A late game with memories and a room, then a page of the Other panel open.
    const std::string late = folder.file("late.db");
    storeLateGame(late);
    membersOfRun(
        late, true,
        "ui\ntap Canvas/BottomBar/btn4\ntap Canvas/Panels/OtherPanel/DesBtn\nstate\nquit\n",
        stateMembers, uiMembers);
    ASSERT_TRUE(stateMembers.contains("memories") && stateMembers.contains("equipped") &&
                stateMembers.contains("unitname") && stateMembers.contains("Des"))
        << "the runs no longer fill the lists and the page";
    for (const std::string& member : stateMembers) {
        EXPECT_TRUE(named.contains(member)) << "docs/driver.md names no `state` member " << member;
    }
    ASSERT_TRUE(uiMembers.contains("hole") && uiMembers.contains("overlay") &&
                uiMembers.contains("clipped"));
    for (const std::string& member : uiMembers) {
        EXPECT_TRUE(named.contains(member)) << "docs/driver.md names no `ui` member " << member;
    }
}

}  // namespace
}  // namespace slime::test
