/*
 * Runs the program's export, import, backup list and restore options as separate processes and
 * checks exit status, messages and the files they leave. stateAfter plays a seeded game to make a
 * store, and with 0 seconds reads one back, so two stores can be compared by what the game loads
 * from them. Refused imports are checked by comparing the store's bytes before and after. Each run
 * ends before the next begins, so the files in the test's folder are the only link between them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/json/Json.h"
#include "platform/store/SaveText.h"
#include "platform/store/SqliteTestTools.h"
#include "platform/store/StoreBackups.h"
#include "platform/time/DateTime.h"
#include "support/CraftedSaveText.h"
#include "support/DriverAnswers.h"
#include "support/FileText.h"
#include "support/SlimeRun.h"
#include "support/StoreDump.h"
#include "support/TempFolder.h"

namespace slime {
namespace {

namespace fs = std::filesystem;

// Plays `seconds` on the store (or only looks when 0) and answers the game's state.
std::string stateAfter(const std::string& store, int seconds) {
    std::vector<std::string> args = headlessOn(store);
    args.insert(args.end(), {"--seed", "5"});
    // 300 gives "advance 300", "state" and "quit"; 0 leaves the advance out, so the store is
    // loaded without playing on.
    const std::string play = seconds > 0 ? "advance " + std::to_string(seconds) + "\n" : "";
    const DriverRun run = runSlime(args, play + "state\nquit\n");
    EXPECT_EQ(run.status, 0) << run.err;
    std::string line;
    std::istringstream lines(run.out);
    // The output also holds answers to the other commands. Lines that are not JSON or carry no
    // state are passed over, and without a state line the result is "", which callers can test
    // for.
    while (std::getline(lines, line)) {
        const auto answer = parseJson(line);
        if (answer && answer->find("state")) return writeJson(withoutSounds(stateOf(*answer)));
    }
    return "";
}

class SaveTransferProcessTest : public ::testing::Test {
protected:
    TempFolder folder_;
};

TEST_F(SaveTransferProcessTest, AnExportedPlayedSaveImportsIntoAnotherStoreWithTheSameState) {
    const std::string played = folder_.file("played.db");
    const std::string other = folder_.file("other.db");
    const std::string text = folder_.file("save.txt");
    const std::string playedState = stateAfter(played, 300);
    ASSERT_NE(playedState, "");
    const std::string otherState = stateAfter(other, 5);
    // Different states at the start give the equality after the import its meaning.
    ASSERT_NE(otherState, playedState);

    DriverRun run = runSlime({"--export", text, "--store", played}, "");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(contentOf(text).starts_with("SLIME-SAVE 1\n"));

    // Anything but "y" keeps the store as it was.
    const std::string untouched = contentOf(other);
    // The last argument is the program's input, here the answer to its question. Runs with --yes
    // need no answer.
    run = runSlime({"--import", text, "--store", other}, "n\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("cancelled"), std::string::npos) << run.err;
    // Compared inside EXPECT_TRUE, so a failure does not print two whole database files.
    EXPECT_TRUE(contentOf(other) == untouched);

    run = runSlime({"--import", text, "--store", other}, "y\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("boss "), std::string::npos) << run.out;
    // Both stores are opened anew in the same way, so whatever loading does to a state falls on
    // both sides.
    EXPECT_EQ(stateAfter(other, 0), stateAfter(played, 0));

    // The replaced save was kept as the newest backup, and brings the old state back.
    run = runSlime({"--list-backups", "--store", other}, "");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with("1  ")) << run.out;
    // Only the first line is searched; a "(replaced)" further down would not show that the newest
    // backup is the replaced save.
    EXPECT_NE(run.out.substr(0, run.out.find('\n')).find("(replaced)"), std::string::npos)
        << run.out;
    // Numbers count from the newest backup. This restore adds one of its own, so the same "1"
    // names a different save in the next restore.
    run = runSlime({"--restore-backup", "1", "--store", other}, "");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(stateAfter(other, 0), otherState);
    // Which in turn kept the imported save: the import can be had again.
    run = runSlime({"--restore-backup", "1", "--store", other}, "");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(stateAfter(other, 0), stateAfter(played, 0));
}

TEST_F(SaveTransferProcessTest, ADamagedTextIsRefusedWithOneLineAndTheStoreIsLeftByteForByte) {
    const std::string store = folder_.file("prefs.db");
    const std::string text = folder_.file("save.txt");
    stateAfter(store, 60);
    ASSERT_EQ(runSlime({"--export", text, "--store", store}, "").status, 0);
    const std::string good = contentOf(text);
    std::string flipped = good;
    flipped[good.size() / 2] = flipped[good.size() / 2] == '0' ? '1' : '0';
    auto values = std::get<SaveText::Values>(SaveText::read(good));
    // This is 2 to the power 64, one more than the largest unsigned 64-bit value. The text is then
    // written anew, so the checksum fits and the value alone is at fault.
    values["coin"] = std::string("18446744073709551616");
    const std::string coinBeyond64Bits = SaveText::write(values);
    // Each text must be refused with an error line that contains `says`. In the version case,
    // "SLIME-SAVE 1" is 12 characters long, so substr(12) keeps all that follows the version
    // number. In the last case the key holds an escape character and a line break, and the message
    // must show a question mark for each.
    struct Case {
        std::string name;
        std::string text;
        std::string says;
    };
    const Case cases[] = {
        {"one character changed", flipped, "checksum"},
        {"cut short", good.substr(0, good.size() / 3), "cut short"},
        {"newer version", "SLIME-SAVE 9" + good.substr(12), "version 9"},
        {"not a save text", "hello\n", "not a save text"},
        {"a sound text without a key", SaveText::write({}), "no key"},
        {"a coin beyond 64 bits", coinBeyond64Bits, "\"coin\""},
        {"terminal codes in a key",
         craftedSaveText("{\"\\u001b[2J\\nsecond line\":{\"kind\":\"int\",\"value\":\"x\"}}"),
         "?[2J?second line"},
    };
    // Taken once: as no case may change the store, the same bytes serve for all of them.
    const std::string before = contentOf(store);
    for (const Case& c : cases) {
        // The stream is a temporary and closes at the end of the statement, so the whole text is
        // in the file before the program starts.
        std::ofstream(text, std::ios::binary | std::ios::trunc) << c.text;
        const DriverRun run = runSlime({"--import", text, "--yes", "--store", store}, "");
        EXPECT_EQ(run.status, 1) << c.name;
        // Exactly one line break means one line of error, even when the refused key itself
        // contains a line break.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.name << ": " << run.err;
        EXPECT_NE(run.err.find("nothing changed"), std::string::npos) << c.name << ": " << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.name << ": " << run.err;
        EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << c.name << ": " << run.err;
        EXPECT_TRUE(contentOf(store) == before) << c.name;
    }
}

TEST_F(SaveTransferProcessTest, AValueAnyPartOfTheGameCannotReadIsRefusedNamingItsKey) {
    const std::string store = folder_.file("prefs.db");
    const std::string text = folder_.file("save.txt");
    stateAfter(store, 60);
    ASSERT_EQ(runSlime({"--export", text, "--store", store}, "").status, 0);
    // A real exported save is the base, so the one value a case puts in is the only thing that can
    // be refused.
    const auto sound = std::get<SaveText::Values>(SaveText::read(contentOf(text)));
    struct Case {
        const char* key;
        // Holds a number or a text, so a case can also give a value of the wrong kind, such as 7
        // for BattleTeam, beside broken JSON and JSON with a bad field.
        PrefsValue value;
    };
    // One value each that a start would replace by its fallback (and keep aside).
    const Case cases[] = {
        {"bossdata", std::string("{\"bossid\":-1,\"life\":1,\"attack\":1,\"magic\":1}")},
        {"BattleTeam", std::string("[{\"UnitBaseID\":\"slime01\"}]")},
        {"BattleTeam", 7},
        {"rooms", std::string("[{\"lv\":3}]")},
        {"rooms", std::string("[{\"unitname\":\"slime01\",\"lv\":100000}]")},
        {"RemDatas", std::string("{\"5\":{\"name\":\"a memory without its boss\"}}")},
        {"RemDatas.1", std::string("{oops")},
        {"RemDatas.2", 3},
        {"EquipId", 42},
        {"DNAUnits", std::string("{\"slime01\":{\"intparams\":[1,2,3,4,5]}}")},
        {"firstgame", std::string("maybe")},
        {"firstgameAAA", std::string("1")},
        {"systemtime", std::string("yesterday")},
    };
    const std::string before = contentOf(store);
    for (const Case& c : cases) {
        // A fresh copy for each case, so one bad value does not carry over to the next. The
        // assignment below replaces the key, or adds it if the exported save lacks it.
        SaveText::Values values = sound;
        values[c.key] = c.value;
        std::ofstream(text, std::ios::binary | std::ios::trunc) << SaveText::write(values);
        const DriverRun run = runSlime({"--import", text, "--yes", "--store", store}, "");
        EXPECT_EQ(run.status, 1) << c.key;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.key << ": " << run.err;
        EXPECT_NE(run.err.find("value of \"" + std::string(c.key) + "\" cannot be read"),
                  std::string::npos)
            << c.key << ": " << run.err;
        EXPECT_TRUE(contentOf(store) == before) << c.key;
    }
}

TEST_F(SaveTransferProcessTest, TheSavesOfAFreshAndALateGameImport) {
    for (const char* name : {"fresh", "late"}) {
        const fs::path dump =
            fs::path(SLIME_TEST_FIXTURES) / "fast-forward" / (name + std::string(".store"));
        const SaveText::Values values = valuesOfDump(dump);
        // Guards against a dump that gives few or no values, which would make the import say
        // little.
        ASSERT_GT(values.size(), 10u) << name;
        const std::string text = folder_.file(std::string(name) + ".txt");
        std::ofstream(text, std::ios::binary) << SaveText::write(values);
        // The target store does not exist yet, so this also covers an import that has to create
        // it.
        const DriverRun run = runSlime(
            {"--import", text, "--yes", "--store", folder_.file(std::string(name) + ".db")}, "");
        EXPECT_EQ(run.status, 0) << name << ": " << run.err;
        EXPECT_NE(run.out.find("Imported"), std::string::npos) << name << ": " << run.out;
    }
}

TEST_F(SaveTransferProcessTest, ExportOfAMissingStoreCreatesNothing) {
    const DriverRun run =
        runSlime({"--export", folder_.file("save.txt"), "--store", folder_.file("none.db")}, "");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("there is no preferences store"), std::string::npos) << run.err;
    // SQLite can create a missing file just by opening it, so the export has to notice the missing
    // store before that happens.
    EXPECT_FALSE(fs::exists(folder_.file("none.db")));
    EXPECT_FALSE(fs::exists(folder_.file("save.txt")));
}

TEST_F(SaveTransferProcessTest, AnExportFollowsNoLinkPlantedBesideItsFile) {
    const std::string store = folder_.file("prefs.db");
    stateAfter(store, 70);
    TempFolder outside;
    const std::string target = outside.file("theirs");
    std::ofstream(target) << "not the game's";
    const std::string text = folder_.file("save.txt");
    // The name earlier versions wrote through.
    fs::create_symlink(target, text + ".partial");

    const DriverRun run = runSlime({"--export", text, "--store", store}, "");
    ASSERT_EQ(run.status, 0) << run.err;
    // Writing through the planted link would have changed this file, which lies outside the test's
    // folder.
    EXPECT_TRUE(contentOf(target) == "not the game's");
    // symlink_status looks at the name itself and does not follow it, so an export that ended up
    // as a link to some regular file fails here.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(text)));
    EXPECT_TRUE(contentOf(text).starts_with("SLIME-SAVE 1\n"));
}

TEST_F(SaveTransferProcessTest, ARestoreOverADamagedStoreFollowsNoLinkPlantedBesideIt) {
    const std::string store = folder_.file("prefs.db");
    // 70 seconds are past the first flush at one minute, so there is a backup to restore.
    stateAfter(store, 70);
    // Leaves only the 100 bytes of SQLite's file header and none of the tables. The log written
    // next bears the name SQLite looks for beside this store.
    fs::resize_file(store, 100);
    std::ofstream(store + "-wal") << "a log";
    // Links under the names earlier versions copied through, for the seconds the run may take.
    TempFolder outside;
    const std::string target = outside.file("theirs");
    std::ofstream(target) << "not the game's";
    fs::create_symlink(target, store + ".restoring");
    // The backup of the replaced store is named by the second it is made, which the test cannot
    // know beforehand. The loop therefore covers eleven seconds, from one before now to nine
    // after.
    const std::int64_t now = localNowReal().seconds;
    for (std::int64_t second = now - 1; second < now + 10; ++second) {
        std::string stamp = toText(DateTime{second});
        // Turns "2026-12-23 10:05:00" into "2026-12-23_10-05-00", the form used in backup file
        // names.
        std::replace(stamp.begin(), stamp.end(), ' ', '_');
        std::replace(stamp.begin(), stamp.end(), ':', '-');
        const fs::path name = fs::path(store + ".backups") / ("replaced-" + stamp + ".db");
        fs::create_symlink(target, name.string() + ".partial");
        fs::create_symlink(target, name.string() + "-wal");
    }

    const DriverRun run = runSlime({"--restore-backup", "1", "--store", store}, "");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(contentOf(target) == "not the game's");
    // The store must be a file of its own, not one of the planted links moved into place, and the
    // game must still load it.
    EXPECT_FALSE(fs::is_symlink(store));
    EXPECT_NE(stateAfter(store, 0), "");
}

TEST_F(SaveTransferProcessTest, WhatABackupFileBringsCannotBreakTheLinesOfTheBackupCommands) {
    const std::string store = folder_.file("prefs.db");
    stateAfter(store, 70);
    const std::size_t kept = StoreBackups::list(store).size();
    ASSERT_GT(kept, 0u);
    // Newest of all, with a damaged schema whose name SQLite's error repeats.
    const std::string crafted =
        (fs::path(StoreBackups::folderOf(store)) / "recent-2026-12-23_10-05-00-99.db").string();
    // With writable_schema on, SQLite lets the UPDATE edit its own table list. char(27) is the
    // escape character and char(10) a line break. The new CREATE TABLE text is incomplete, so the
    // schema can no longer be parsed when the file is next opened.
    runSql(crafted, std::string(kPublishedSchema) +
                        "; PRAGMA writable_schema=ON; UPDATE sqlite_master SET name = 'a' || "
                        "char(27) || '[2J' || char(10) || 'b', sql = 'CREATE TABLE x(' || "
                        "char(27) || '[2J' || char(10) WHERE name = 'prefs'");
    // The crafted file's 10:05:00 is later than the game's own backups: its clock starts at
    // 10:00:00 and ran for 70 seconds. It is therefore number 1 in the list and in the restore
    // below.
    DriverRun run = runSlime({"--list-backups", "--store", store}, "");
    ASSERT_EQ(run.status, 0) << run.err;
    // One line for each backup kept before and one for the crafted file, which is still listed
    // though its content cannot be read.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), kept + 1) << run.out;
    EXPECT_EQ(run.out.find('\x1b'), std::string::npos) << run.out;
    run = runSlime({"--restore-backup", "1", "--store", store}, "");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << run.err;
}

}  // namespace
}  // namespace slime
