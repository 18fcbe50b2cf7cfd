/*
 * Plays the program with text commands on a store in a temporary folder and checks what the `key`
 * command does to open dialogs, the bottom tabs and the saved data. `play` runs one script to its
 * end and returns one answer per command, so a test finds an answer by its command's position.
 * Runs within one test share the store file, so a later run starts from what an earlier one saved.
 * The Ctrl+S test talks to a living process instead, because it has to look at the file between
 * two commands.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/json/Json.h"
#include "platform/store/PrefsFileReader.h"
#include "platform/store/SqlitePrefsStore.h"
#include "support/ChildProcess.h"
#include "support/DriverAnswers.h"
#include "support/SlimeRun.h"
#include "support/StoredMemories.h"
#include "support/TempFolder.h"

namespace slime::test {
namespace {

std::string lines(const std::vector<std::string>& commands) {
    std::string input;
    for (const std::string& command : commands) input += command + "\n";
    return input;
}

// An answer without the member counts as not done, so a false result alone does not tell a refused
// key from one without effect.
bool done(const JsonValue& answer) {
    const JsonValue* value = answer.find("done");
    return value != nullptr && value->asBool() == true;
}

// Whether a `ui` answer lists a node of the popup at `path`.
bool lists(const JsonValue& answer, const std::string& path) {
    const JsonValue* nodes = answer.find("nodes");
    if (nodes == nullptr) return false;
    for (const JsonValue& node : nodes->items()) {
        // A prefix match: a popup's children count as well, and "Canvas" alone asks whether any
        // node under it was listed.
        if (textAt(node, "path").starts_with(path)) return true;
    }
    return false;
}

// A dialog with a close or cancel button, opened by the taps a player makes on a store that
// `prepare` (when set) has written into first.
struct Dialog {
    // Ends the test's name, so it must be unique in `dialogs` and hold only letters, digits and
    // underscores.
    const char* name;
    std::vector<std::string> opening;
    std::string popup;
    void (*prepare)(PrefsStore& store) = nullptr;
};

void PrintTo(const Dialog& dialog, std::ostream* out) { *out << dialog.name; }

// MemoryPage and RebornPage expect the same node. RoomPicker goes one step beyond Rooms: it
// confirms that dialog, on a store that holds coins.
const Dialog dialogs[] = {
    {"Rooms", {"tap Canvas/BottomBar/btn2", "tap text:扩建孵化室"}, "Canvas/RoomConfirm"},
    {"MemoryPage", {"tap Canvas/BottomBar/btn4", "tap text:记忆说明"}, "Canvas/OtherMask"},
    {"RebornPage",
     {"tap Canvas/BottomBar/btn4", "tap Canvas/Panels/OtherPanel/RebornBtn"},
     "Canvas/OtherMask"},
    {"Reincarnation",
     {"tap Canvas/BottomBar/btn4", "tap Canvas/Panels/OtherPanel/LunhuiBtn"},
     "Canvas/LunhuiDialog"},
    {"Backups", {"tap Canvas/BottomBar/btn4", "tap text:存档备份"}, "Canvas/BackupList"},
    {"ExtraSkills",
     {"tap text:绿史莱姆", "advance 0.5", "tap text:获取额外技能"},
     "Canvas/ExSkillDialog"},
    {"Settings",
     {"tap Canvas/BottomBar/btn4", "tap Canvas/Panels/OtherPanel/SettingsBtn"},
     "Canvas/SettingsMask"},
    {"MemoryDiscard",
     {"tap Canvas/BottomBar/btn3", "tap Canvas/Panels/StorePanel/RemView/RemGrid/Rem5",
      "tap Canvas/Panels/StorePanel/UpShow/DiscardButton"},
     "Canvas/ConfirmDialog",
     storeTwoMemories},
    {"RoomPicker",
     {"tap Canvas/BottomBar/btn2", "tap text:扩建孵化室", "tap Canvas/RoomConfirm/box/confirmbtn"},
     "Canvas/RoomPicker",
     [](PrefsStore& store) { store.setString("coin", "1000"); }},
};

class DriverKeysTest : public ::testing::Test {
protected:
    // The answers of one headless run of `commands` on the folder's store.
    std::vector<JsonValue> play(const std::vector<std::string>& commands,
                                const std::string& clock = "2026-12-23T10:00:00") {
        std::vector<std::string> args = headlessOn(store);
        // Counts on `headlessOn` ending its arguments with the clock's value, which is replaced
        // here.
        args.back() = clock;
        const DriverRun run = runSlime(args, lines(commands));
        EXPECT_EQ(run.status, 0) << run.err;
        auto answers = answersOf(run.out);
        EXPECT_EQ(answers.size(), commands.size()) << run.out;
        // The checks above do not stop a failed run, since ASSERT needs a void function; the
        // padding keeps the callers' fixed indexes in range after a short run.
        answers.resize(commands.size());
        return answers;
    }

    TempFolder folder;
    std::string store = folder.file("prefs.db");
};

class EscapeClosesTest : public DriverKeysTest, public ::testing::WithParamInterface<Dialog> {};

TEST_P(EscapeClosesTest, TheDialogAsItsCloseButtonDoesAndThenNothingIsLeftToClose) {
    if (GetParam().prepare != nullptr) {
        auto written = SqlitePrefsStore::open(store, nullptr);
        ASSERT_TRUE(written);
        GetParam().prepare(*written);
        ASSERT_TRUE(written->flush());
    }
    std::vector<std::string> commands = GetParam().opening;
    // The first `ui` proves that the dialog opened, without which its absence later would prove
    // nothing; the second Escape shows that no other dialog lay beneath it.
    commands.insert(commands.end(), {"ui", "key Escape", "ui", "key Escape"});
    const auto answers = play(commands);
    // With the two opening commands of Rooms, answers[2] and answers[4] are the `ui` lists,
    // answers[3] and answers[5] the two Escapes.
    const std::size_t opened = GetParam().opening.size();
    ASSERT_TRUE(lists(answers[opened], GetParam().popup)) << writeJson(answers[opened]);
    EXPECT_TRUE(done(answers[opened + 1]));
    EXPECT_FALSE(lists(answers[opened + 2], GetParam().popup));
    EXPECT_FALSE(done(answers[opened + 3])) << "nothing is open any more";
}

INSTANTIATE_TEST_SUITE_P(Dialogs, EscapeClosesTest, ::testing::ValuesIn(dialogs),
                         [](const ::testing::TestParamInfo<Dialog>& dialog) {
                             return std::string(dialog.param.name);
                         });

TEST_F(DriverKeysTest, BackClosesTheOfflineDialogAndSavesAsItsCloseButtonDoes) {
    // Leaves a store from a run that began at 10:00; the next begins at 12:00, so the game finds
    // an absence to report.
    play({"advance 10"});
    const auto answers =
        play({"advance 0.1", "state", "key Back", "state", "get Exp"}, "2026-12-23T12:00:00");
    ASSERT_NE(stateOf(answers[1]).find("offline")->asString(), nullptr) << "the dialog opened";
    EXPECT_TRUE(done(answers[2]));
    // No `advance` lies between this state and `get Exp`, so the live and the stored figure can be
    // compared exactly.
    const JsonValue after = stateOf(answers[3]);
    EXPECT_TRUE(after.find("offline")->isNull());
    // The close button saves the gains at once, before the next periodic save.
    EXPECT_EQ(textAt(answers[4], "value"), textAt(after, "Exp"));
}

TEST_F(DriverKeysTest, EscapeWithNothingOpenDoesNothing) {
    const auto answers = play({"ui", "key Escape", "ui", "state"});
    EXPECT_FALSE(done(answers[1]));
    EXPECT_EQ(writeJson(answers[0]), writeJson(answers[2]));
    EXPECT_EQ(numberAt(stateOf(answers[3]), "panel"), 0);
}

TEST_F(DriverKeysTest, TheNumberKeysSwitchTheBottomTabs) {
    // Key N leads to panel N - 1. The game starts on panel 0, so key 1 comes last: pressed first,
    // it could not show a switch.
    const std::vector<std::pair<std::string, int>> keys{
        {"5", 4}, {"2", 1}, {"3", 2}, {"4", 3}, {"1", 0}};
    std::vector<std::string> commands;
    for (const auto& [key, panel] : keys) commands.insert(commands.end(), {"key " + key, "state"});
    const auto answers = play(commands);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Key i answers at 2i and its state at 2i + 1: for "2", the second pair, these are answers
        // 2 and 3.
        EXPECT_TRUE(done(answers[2 * i])) << keys[i].first;
        EXPECT_EQ(numberAt(stateOf(answers[2 * i + 1]), "panel"), keys[i].second) << keys[i].first;
    }
}

TEST_F(DriverKeysTest, TheTutorialKeepsTheKeysOutAsItKeepsTapsOut) {
    const DriverRun run =
        runSlime({"--headless", "--store", store, "--clock", "2026-12-23T10:00:00"},
                 lines({"tap text:开始游戏", "advance 0.5", "key 5", "key Escape", "state"}));
    ASSERT_EQ(run.status, 0) << run.err;
    const auto answers = answersOf(run.out);
    ASSERT_EQ(answers.size(), 5u) << run.out;
    EXPECT_FALSE(done(answers[2])) << "the tutorial's overlay covers the Other panel's button";
    EXPECT_FALSE(done(answers[3]));
    // Key 5 would have led to panel 4.
    EXPECT_EQ(numberAt(stateOf(answers[4]), "panel"), 0);
}

TEST_F(DriverKeysTest, CtrlSWritesTheStoreFileAtOnceWithATip) {
    std::vector<std::string> args{SLIME_BINARY};
    for (const std::string& arg : headlessOn(store)) args.push_back(arg);
    ChildProcess game(args);
    const auto ask = [&game](const std::string& line) {
        game.send(line);
        // A missing or unreadable answer becomes an empty value, so the caller's check fails
        // instead of an empty optional being dereferenced.
        return parseJson(game.readLine(60).value_or("")).value_or(JsonValue());
    };
    // Reads the file itself, as `get` would answer from the program's working copy, flushed or
    // not.
    const auto storedRoster = [this] {
        std::string reason;
        const auto values = PrefsFileReader::read(store, reason);
        EXPECT_TRUE(values.has_value()) << reason;
        return values && values->count("BattleTeam") == 1;
    };
    ask("advance 1");
    // The roster is written by the game's save only, the file by a flush: neither came yet.
    ASSERT_FALSE(storedRoster());
    EXPECT_TRUE(done(ask("key Ctrl+S")));
    EXPECT_TRUE(storedRoster());
    EXPECT_TRUE(lists(ask("ui text:已保存"), "Canvas"));
    game.send("quit");
    game.readLine(60);
    EXPECT_EQ(game.wait(60), 0);
}

TEST_F(DriverKeysTest, F11HasNoWindowToFillAndAnUnknownKeyIsRefused) {
    const auto answers = play({"key F11", "key F12", "key"});
    EXPECT_EQ(writeJson(answers[0]), R"({"ok":true,"done":false})");
    for (const JsonValue& refused : {answers[1], answers[2]}) {
        EXPECT_EQ(textAt(refused, "error"), "usage: key Escape|Back|1|2|3|4|5|F11|Ctrl+S");
    }
}

}  // namespace
}  // namespace slime::test
