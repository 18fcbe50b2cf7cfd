/*
 * Runs the built game as a child process and judges it from outside, by its answers, exit status,
 * error output and the files it leaves. A test sends commands one line at a time and reads the
 * JSON answers in the same order, so an answer left unread would be taken for that of the next
 * command. Stores lie in the fixture's temporary folder, and a test opens or compares a store file
 * itself once the child using it has ended. Starts that must fail are checked by exit status: 1
 * when the game cannot start, 2 when the options are wrong.
 */
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/json/Json.h"
#include "platform/store/PrefsFileReader.h"
#include "platform/store/SqlitePrefsStore.h"
#include "platform/store/StoreBackups.h"
#include "support/ChildProcess.h"
#include "support/DriverAnswers.h"
#include "support/FileText.h"
#include "support/TempFolder.h"

namespace slime::test {
namespace {

namespace fs = std::filesystem;

class HeadlessProcessTest : public ::testing::Test {
protected:
    // The fixed clock and seed make runs repeatable, and the expected clock texts below count from
    // this 10:00:00. Callers may append further options to the returned list.
    std::vector<std::string> headless(const fs::path& store) const {
        return {SLIME_BINARY, "--headless",          "--skip-title", "--store", store.string(),
                "--clock",    "2026-12-23T10:00:00", "--seed",       "5"};
    }

    // The next answer, read back as JSON (null when there is none).
    static JsonValue answer(ChildProcess& child) {
        // End of output and a line that is not JSON both become a null value, so a child that died
        // fails the checks instead of being read through an empty optional.
        const auto line = child.readLine();
        return line ? parseJson(*line).value_or(JsonValue()) : JsonValue();
    }
    // The isObject() test comes first because a null answer has no members to look up; it counts
    // as not ok.
    static bool ok(const JsonValue& a) { return a.isObject() && a.find("ok")->asBool() == true; }
    // Whether the save banner shows, after a short step.
    static bool bannerShown(ChildProcess& child) {
        // The answer to the step must be read before "ui" is sent, or it would be searched in
        // place of the node list.
        child.send("advance 0.1");
        EXPECT_TRUE(ok(answer(child)));
        child.send("ui");
        // The whole answer is turned back into text and searched, so the banner is found under any
        // node. This sentence must change together with the wording the game shows.
        return writeJson(answer(child)).find("存档暂时无法写入") != std::string::npos;
    }

    // As a member it outlives the test body, so children and mounts declared there are gone before
    // the folder is.
    TempFolder folder_;
};

TEST_F(HeadlessProcessTest, AnswersEveryCommandOnItsOwnLineAndExitsZeroOnQuit) {
    // The parent folder "new" does not exist yet: the game has to create it along with the store.
    const fs::path store = folder_.path() / "new" / "prefs.db";
    ChildProcess child(headless(store));

    child.send("advance 1.5");
    const JsonValue advanced = answer(child);
    EXPECT_TRUE(ok(advanced));
    // 10:00:00 plus 1.5 s is 10:00:01.5, and the answer drops the half second.
    EXPECT_EQ(*advanced.find("clock")->asString(), "2026-12-23 10:00:01");
    child.send("no-such-command");
    EXPECT_FALSE(ok(answer(child)));
    child.send("get coin");
    // A key that was not written yet is no error: the command succeeds with a null kind and value.
    EXPECT_EQ(writeJson(answer(child)), R"({"ok":true,"key":"coin","kind":null,"value":null})");
    child.send("quit");
    EXPECT_TRUE(ok(answer(child)));

    EXPECT_EQ(child.wait(), 0);
    // Empty even after the unknown command, whose failure is told in its answer alone.
    EXPECT_EQ(child.errorOutput(), "");
    EXPECT_NE(SqlitePrefsStore::open(store.string(), nullptr), nullptr);
}

TEST_F(HeadlessProcessTest, ACorruptStoreStopsTheStartAndIsLeftAsItWas) {
    const fs::path store = folder_.path() / "corrupt.db";
    fs::copy_file(fs::path(SLIME_TEST_FIXTURES) / "corrupt-store.db", store);
    // Read before the child starts, so that the comparison at the end covers whatever the start
    // may do to the file.
    const std::string before = contentOf(store);
    ChildProcess child(headless(store));
    child.send("quit");

    EXPECT_EQ(child.wait(), 1);
    // The "quit" sent above gets no answer, because the start fails before commands are handled.
    EXPECT_EQ(child.readLine(), std::nullopt);
    const std::string err = child.errorOutput();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_TRUE(err.starts_with("slime: preferences store")) << err;
    EXPECT_NE(err.find(store.string()), std::string::npos) << err;
    EXPECT_EQ(contentOf(store), before);
    // One entry means corrupt.db alone: no log, backup or other file was left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator()), 1);
}

TEST_F(HeadlessProcessTest, BadDesignerDataStopsTheStartBeforeTheStoreIsOpened) {
    const fs::path data = folder_.path() / "empty-data";
    fs::create_directory(data);
    const fs::path store = folder_.path() / "prefs.db";
    std::vector<std::string> args = headless(store);
    // The folder exists but holds nothing, so it is the content that fails to load, not the path.
    args.insert(args.end(), {"--data", data.string()});
    ChildProcess child(args);

    EXPECT_EQ(child.wait(), 1);
    const std::string err = child.errorOutput();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find(data.string()), std::string::npos) << err;
    // Opening a store creates its file, as the first test shows, so a missing file proves that the
    // data was checked earlier.
    EXPECT_FALSE(fs::exists(store));
}

TEST_F(HeadlessProcessTest, SigtermWhileWaitingForInputFlushesTheStore) {
    const fs::path store = folder_.path() / "prefs.db";
    ChildProcess child(headless(store));
    child.send("save");  // the whole game state into the working copy, not yet into the file
    // The answer is awaited before the signal, so the state is surely in the working copy when
    // SIGTERM arrives.
    ASSERT_TRUE(ok(answer(child)));

    child.signal(SIGTERM);
    EXPECT_EQ(child.wait(), 0);
    EXPECT_EQ(child.errorOutput(), "");
    const auto reopened = SqlitePrefsStore::open(store.string(), nullptr);
    ASSERT_NE(reopened, nullptr);
    // No "flush" or "quit" was sent, so keys in the reopened file can have come only from the
    // shutdown.
    EXPECT_FALSE(reopened->keys().empty());
}

TEST_F(HeadlessProcessTest, SigintStopsALongAdvance) {
    ChildProcess child(headless(folder_.path() / "prefs.db"));
    child.send("advance 0.1");
    ASSERT_TRUE(ok(answer(child)));
    // 90 million frames: the signal comes once the first tenth of them has run, however fast
    // the build, and lands in the other nine.
    child.send("advance 900000 0.01 progress");
    // Progress goes to the error output and the answer to the normal one, so this line can be read
    // while the advance is still running.
    const auto tenth = child.readErrorLine(120);
    ASSERT_TRUE(tenth && tenth->starts_with("slime: advance 10 %")) << tenth.value_or("");

    child.signal(SIGINT);
    // The interrupted command is still answered, with an error that carries the count of frames
    // run.
    const JsonValue stopped = answer(child);
    const JsonValue* said = stopped.isObject() ? stopped.find("error") : nullptr;
    ASSERT_TRUE(said != nullptr && said->asString() != nullptr) << writeJson(stopped);
    const std::string error = *said->asString();
    const std::string stoppedAfter = "stopped by a shutdown signal after ";
    ASSERT_TRUE(error.starts_with(stoppedAfter)) << error;
    // stoll reads the digits and stops at the first other character, so the rest of the sentence
    // does not matter.
    const long long frames = std::stoll(error.substr(stoppedAfter.size()));
    // 900000 s in steps of 0.01 s make 90,000,000 frames. The 10 % line was seen, so at least
    // 9,000,000 had run; fewer than the total proves that the signal cut the advance short.
    EXPECT_GE(frames, 9'000'000);
    EXPECT_LT(frames, 90'000'000);
    EXPECT_EQ(child.wait(), 0);
}

TEST_F(HeadlessProcessTest, BadOptionsExitWithStatusTwoAndOneClearLine) {
    struct Case {
        std::vector<std::string> args;
        const char* firstLine;
    };
    // The rows sit at the edges of what is accepted: 4294967295 is the largest 32-bit seed, so
    // 4294967296 is the first one too large. 2026-02-30 has the right form but is no real day, and
    // "nan" parses as a number yet is not above 0.
    const Case cases[] = {
        {{"--seed", "abc"}, "slime: --seed needs a whole number from 0 to 4294967295, got 'abc'"},
        {{"--seed", "-1"}, "slime: --seed needs a whole number from 0 to 4294967295, got '-1'"},
        {{"--seed", "4294967296"},
         "slime: --seed needs a whole number from 0 to 4294967295, got '4294967296'"},
        {{"--headless", "--clock", "2026-02-30T10:00:00"},
         "slime: --clock needs a local date and time like 2026-12-23T10:00:00, got "
         "'2026-02-30T10:00:00'"},
        {{"--headless", "--clock", "tomorrow"},
         "slime: --clock needs a local date and time like 2026-12-23T10:00:00, got 'tomorrow'"},
        {{"--store", ""}, "slime: --store needs a non-empty path"},
        {{"--headless", "--store"}, "slime: --store needs a value"},
        {{"--bogus"}, "slime: unknown option '--bogus'"},
        {{"simulate", "--bot", "greedy"}, "slime: simulate needs --hours H"},
        {{"simulate", "--hours", "0"},
         "slime: --hours needs a number above 0 and at most 100000, got '0'"},
        {{"simulate", "--hours", "nan"},
         "slime: --hours needs a number above 0 and at most 100000, got 'nan'"},
        {{"simulate", "--hours", "1", "--seed", "1,,2"},
         "slime: --seed needs a whole number from 0 to 4294967295, got '1,,2'"},
        {{"simulate", "--hours", "1", "--headless"},
         "slime: simulate runs alone: it takes --hours, --seed, --clock, --data, --bot, --report, "
         "--store and --sample"},
        {{"simulate", "--hours", "1", "--bot", "lazy"},
         "slime: no bot is called 'lazy'; the bots: greedy, prestige, idle"},
        {{"--headless", "--hours", "1"},
         "slime: --hours, --bot, --report and --sample go with simulate"},
        {{"--headless", "--seed", "1,2"}, "slime: several seeds go with simulate only"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{SLIME_BINARY};
        args.insert(args.end(), c.args.begin(), c.args.end());
        ChildProcess child(args);
        EXPECT_EQ(child.wait(), 2) << c.firstLine;
        const std::string err = child.errorOutput();
        // Compares the first line and ignores what may follow it. Without a newline find() gives
        // npos, and substr() then takes the whole text.
        EXPECT_EQ(err.substr(0, err.find('\n')), c.firstLine);
    }
}

TEST_F(HeadlessProcessTest, WithoutHeadlessThePlayerIsPointedToIt) {
    // X11 and Wayland programs find their display through these two variables; the expected
    // message depends on the child having neither.
    ChildProcess noDisplay({SLIME_BINARY}, {"DISPLAY", "WAYLAND_DISPLAY"});
    EXPECT_EQ(noDisplay.wait(), 1);
    EXPECT_EQ(noDisplay.errorOutput(),
              "slime: no display found; run `slime --headless` to play without a window\n");
}

TEST_F(HeadlessProcessTest, HelpShowsTheUsageAndExitsZero) {
    ChildProcess child({SLIME_BINARY, "--help"});
    // The empty default turns a child that prints nothing into a failed check.
    EXPECT_TRUE(child.readLine().value_or("").starts_with("usage: slime"));
    EXPECT_EQ(child.wait(), 0);
}

TEST_F(HeadlessProcessTest, ASecondGameOnAUsedStoreExitsWithOneLineAndTheFirstKeepsItsProgress) {
    const fs::path store = folder_.path() / "prefs.db";
    ChildProcess first(headless(store));
    first.send("advance 30");
    ASSERT_TRUE(ok(answer(first)));
    // Asked while the first game runs, to have its progress from before the second one tries the
    // same store.
    first.send("state");
    const JsonValue before = answer(first);
    ASSERT_TRUE(ok(before));

    // The first game is still alive here and holds the store, which is what the second has to
    // notice.
    ChildProcess second(headless(store));
    EXPECT_EQ(second.wait(), 1);
    const std::string error = second.errorOutput();
    EXPECT_NE(error.find("is in use by another copy of the game"), std::string::npos) << error;
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;

    first.send("quit");
    EXPECT_EQ(first.wait(), 0) << first.errorOutput();
    // Started after the first has ended, so the store is free again and the value comes from the
    // file.
    ChildProcess third(headless(store));
    third.send("get Exp");
    EXPECT_EQ(*answer(third).find("value")->asString(),
              *before.find("state")->find("Exp")->asString());
    third.send("quit");
    EXPECT_EQ(third.wait(), 0);
}

TEST_F(HeadlessProcessTest, ALongAdvanceCanReportItsProgressAndEndsOnTheExactWallClock) {
    ChildProcess child(headless(folder_.path() / "prefs.db"));
    child.send("advance 3600 1 progress");
    const JsonValue advanced = answer(child);
    ASSERT_TRUE(ok(advanced));
    // 3600 steps of 1 s from 10:00:00 must land on 11:00:00 exactly, with no second lost or gained
    // by rounding.
    EXPECT_EQ(*advanced.find("clock")->asString(), "2026-12-23 11:00:00");
    child.send("quit");
    EXPECT_EQ(child.wait(), 0);
    const std::string err = child.errorOutput();
    // One line for each tenth: 3600 s give a line per 360 s, ten in all, the last at 100 %.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 10) << err;
    EXPECT_NE(err.find("slime: advance 10 % (360 of 3600 s of game time)\n"), std::string::npos)
        << err;
    EXPECT_TRUE(err.ends_with("slime: advance 100 % (3600 of 3600 s of game time)\n")) << err;
}

// A disk of 1 MB of its own (a tmpfs), unmounted at the end.
class SmallDisk {
public:
    // A failed mount is recorded, not thrown, so the test can skip itself. The folder must exist
    // before something can be mounted on it.
    explicit SmallDisk(fs::path at) : at_(std::move(at)) {
        fs::create_directories(at_);
        mounted_ = ::mount("tmpfs", at_.c_str(), "tmpfs", 0, "size=1m") == 0;
    }
    ~SmallDisk() {
        // MNT_DETACH takes the mount out of the tree even while a file on it is open, so a child
        // that still runs cannot keep the folder from being removed.
        if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
    }
    // A copy would unmount the same path a second time.
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // False where the system does not let the test mount one (it needs root).
    bool mounted() const { return mounted_; }
    fs::path file(const std::string& name) const { return at_ / name; }

private:
    fs::path at_;
    bool mounted_ = false;
};

// A disk with 1 MB free: the log must not outgrow it over two hours of saving.
TEST_F(HeadlessProcessTest, AOneMegabyteDiskKeepsSavingForTwoHoursOfPlay) {
    // Declared before the child, so it is destroyed after it.
    const SmallDisk disk(folder_.path() / "small-disk");
    if (!disk.mounted()) GTEST_SKIP() << "no tmpfs can be mounted here (needs root)";

    ChildProcess child(headless(disk.file("prefs.db")));
    // 120 rounds of 60 s make the two hours; steps of 0.25 s give 240 frames a round.
    for (int minute = 0; minute < 120; ++minute) {
        child.send("advance 60 0.25");
        ASSERT_TRUE(ok(answer(child))) << "minute " << minute;
        child.send("flush");
        const JsonValue flushed = answer(child);
        ASSERT_TRUE(ok(flushed)) << writeJson(flushed);
        // With an error code file_size() does not throw when the log is missing, and a missing log
        // then counts as 0 bytes.
        std::error_code absent;
        const auto log = fs::file_size(disk.file("prefs.db-wal"), absent);
        // SQLite keeps its write-ahead log in the "-wal" file. 65536 bytes are a sixteenth of the
        // disk, and checking after each flush catches growth in the minute it happens.
        ASSERT_LE(absent ? 0 : log, 65536u) << "minute " << minute;
    }
    child.send("quit");
    EXPECT_EQ(child.wait(), 0) << child.errorOutput();
    EXPECT_EQ(child.errorOutput(), "");
}

// The player sees that saving fails while it fails, and no longer once it works again.
TEST_F(HeadlessProcessTest, ABannerShowsWhileTheStoreCannotBeWritten) {
    const fs::path store = folder_.path() / "prefs.db";
    ChildProcess child(headless(store));
    // Makes sure that the store file is on disk before it is linked below.
    child.send("flush");
    ASSERT_TRUE(ok(answer(child)));
    EXPECT_FALSE(bannerShown(child));

    // Another file takes the store's place: the game must not write over it.
    fs::create_hard_link(store, folder_.path() / "kept.db");
    {
        // A short run of another game makes a valid store, so the refusal cannot come from a
        // damaged file. It must have ended before its file is moved.
        ChildProcess other(headless(folder_.path() / "other.db"));
        other.send("quit");
        ASSERT_EQ(other.wait(), 0);
    }
    // The name now leads to the other file, while the first game's own file lives on under the
    // hard link "kept.db".
    fs::rename(folder_.path() / "other.db", store);
    child.send("flush");
    const JsonValue refused = answer(child);
    EXPECT_FALSE(ok(refused));
    EXPECT_NE(writeJson(refused).find("was replaced"), std::string::npos) << writeJson(refused);
    EXPECT_TRUE(bannerShown(child));
    // It covers neither the boss's name and life nor the currency bar.
    child.send("ui");
    const JsonValue shown = answer(child);
    std::optional<Rect> banner;
    std::vector<std::pair<std::string, Rect>> judged;
    for (const JsonValue& node : shown.find("nodes")->items()) {
        const std::string path = *node.find("path")->asString();
        if (path.ends_with("/SaveBanner")) banner = rectAt(node);
        if (path.starts_with("Canvas/TopPanel/") || path.ends_with("/Boss/NameText") ||
            path.ends_with("/Boss/Hp")) {
            judged.emplace_back(path, rectAt(node));
        }
    }
    ASSERT_TRUE(banner.has_value());
    // Guards against an empty check: if the node paths changed, the loop below would pass without
    // comparing anything.
    EXPECT_GT(judged.size(), 4U);
    for (const auto& [path, rect] : judged)
        EXPECT_FALSE(rect.overlaps(*banner)) << path << " is under the banner";

    // Puts the very same file back under its old name, not a copy, so the running game can go on
    // writing to it.
    fs::rename(folder_.path() / "kept.db", store);
    child.send("flush");
    EXPECT_TRUE(ok(answer(child)));
    EXPECT_FALSE(bannerShown(child));
    child.send("quit");
    EXPECT_EQ(child.wait(), 0);
}

// A disk full at start is what it is during play: the game goes on, shows the banner and
// saves once there is room again.
TEST_F(HeadlessProcessTest, AFullDiskAtStartShowsTheBannerAndSavesOnceThereIsRoom) {
    const SmallDisk disk(folder_.path() / "small-disk");
    if (!disk.mounted()) GTEST_SKIP() << "no tmpfs can be mounted here (needs root)";
    const fs::path store = disk.file("prefs.db");
    {
        // Leaves a complete store with some progress on the disk before it is filled.
        ChildProcess first(headless(store));
        first.send("advance 30");
        ASSERT_TRUE(ok(answer(first)));
        first.send("quit");
        ASSERT_EQ(first.wait(), 0) << first.errorOutput();
    }
    const fs::path filler = disk.file("filler");
    {
        std::ofstream out(filler, std::ios::binary);
        const std::string block(4096, 'f');
        // Writes blocks of 4096 bytes until one fails, which is when the disk has no room left.
        while (out.write(block.data(), block.size())) {
        }
    }

    ChildProcess child(headless(store));
    child.send("get Exp");
    // Kept for the end, where the reopened file must hold the same value. The answer also shows
    // that the game started and can read its store on a full disk.
    const JsonValue exp = answer(child);
    ASSERT_TRUE(ok(exp)) << writeJson(exp);
    EXPECT_TRUE(bannerShown(child));
    child.send("flush");
    EXPECT_FALSE(ok(answer(child)));

    // Frees the room while the game runs; the next flush has to succeed without a restart.
    fs::remove(filler);
    child.send("flush");
    const JsonValue flushed = answer(child);
    EXPECT_TRUE(ok(flushed)) << writeJson(flushed);
    EXPECT_FALSE(bannerShown(child));
    child.send("quit");
    EXPECT_EQ(child.wait(), 0);
    const std::string err = child.errorOutput();
    EXPECT_NE(err.find("the disk is full"), std::string::npos) << err;
    // The full disk must be reported as such, without talk of backups, which belongs to a damaged
    // store.
    EXPECT_EQ(err.find("backup"), std::string::npos) << err;
    const auto reopened = SqlitePrefsStore::open(store.string(), nullptr);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->getString("Exp"), *exp.find("value")->asString());
}

TEST_F(HeadlessProcessTest, ADamagedStoreIsRestoredFromABackup) {
    const fs::path store = folder_.path() / "prefs.db";
    {
        ChildProcess play(headless(store));
        // 130 s of play pass the marks of minutes one and two, so at least two backups are
        // expected below.
        play.send("advance 130 0.5");
        ASSERT_TRUE(ok(answer(play)));
        play.send("quit");
        ASSERT_EQ(play.wait(), 0);
    }
    // The newest backup is the flush of minute two.
    std::string reason;
    const auto backups = StoreBackups::list(store.string());
    ASSERT_GE(backups.size(), 2u);
    // The backup is read directly, without starting a game on it, to learn which value the restore
    // must bring back.
    const auto kept = PrefsFileReader::read(backups.front().path, reason);
    ASSERT_TRUE(kept) << reason;
    const std::string keptExp = std::get<std::string>(kept->at("Exp"));

    fs::resize_file(store, 1000);  // damaged: cut short
    ChildProcess refused(headless(store));
    EXPECT_EQ(refused.wait(), 1);
    // The refusal itself has to tell the player the command that helps; the next step runs it.
    EXPECT_NE(refused.errorOutput().find("slime --restore-backup 1"), std::string::npos)
        << refused.errorOutput();

    ChildProcess restore({SLIME_BINARY, "--restore-backup", "1", "--store", store.string()});
    EXPECT_EQ(restore.wait(), 0) << restore.errorOutput();
    // The damaged file is kept as it was, as the newest backup.
    const auto after = StoreBackups::list(store.string());
    // Restoring adds one backup instead of replacing one, and its 1000 bytes show that it is the
    // file cut short above.
    ASSERT_EQ(after.size(), backups.size() + 1);
    EXPECT_EQ(after.front().kind, StoreBackups::Kind::Replaced);
    EXPECT_EQ(fs::file_size(after.front().path), 1000u);
    ChildProcess again(headless(store));
    again.send("get Exp");
    // The value is that of the backup, so play after minute two is not expected back.
    EXPECT_EQ(*answer(again).find("value")->asString(), keptExp);
    again.send("quit");
    EXPECT_EQ(again.wait(), 0);
}

TEST_F(HeadlessProcessTest, ABackupIsNotRestoredUnderARunningGame) {
    const fs::path store = folder_.path() / "prefs.db";
    ChildProcess play(headless(store));
    play.send("advance 70 0.5");
    ASSERT_TRUE(ok(answer(play)));
    ChildProcess restore({SLIME_BINARY, "--restore-backup", "1", "--store", store.string()});
    EXPECT_EQ(restore.wait(), 1);
    // The wording matters: exit status 1 alone would also fit a restore that failed for another
    // reason.
    EXPECT_NE(restore.errorOutput().find("in use"), std::string::npos) << restore.errorOutput();
    play.send("quit");
    EXPECT_EQ(play.wait(), 0);
}

}  // namespace
}  // namespace slime::test
