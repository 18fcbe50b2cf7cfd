#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/files/ReplaceThrough.h"
#include "platform/store/PrefsFileReader.h"
#include "platform/store/SqlitePrefsStore.h"
#include "platform/store/StoreBackups.h"
#include "platform/time/DateTime.h"
#include "support/FileText.h"
#include "support/TempFolder.h"

namespace slime {
namespace {

class StoreBackupsTest : public ::testing::Test {
protected:
    // In memory where the system has it: hundreds of flushes and their syncs.
    TempFolder folder_{std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp"};
    std::string path_ = folder_.file("prefs.db");
    std::int64_t now_ = parseDateTime("2026-12-23 10:00:00")->seconds;

    std::unique_ptr<SqlitePrefsStore> open() {
        auto store = SqlitePrefsStore::open(path_, nullptr);
        store->keepBackups([this] { return now_; });
        return store;
    }
    std::string inFolder(const std::string& name) const {
        return (std::filesystem::path(StoreBackups::folderOf(path_)) / name).string();
    }
    static void flush(SqlitePrefsStore& store, const std::string& exp) {
        store.setString("Exp", exp);
        ASSERT_TRUE(store.flush()) << store.lastError();
    }
    static std::string expOf(const StoreBackups::Backup& backup) {
        std::string reason;
        const auto values = PrefsFileReader::read(backup.path, reason);
        EXPECT_TRUE(values) << reason;
        return values ? std::get<std::string>(values->at("Exp")) : "";
    }
    static std::vector<std::string> expsOf(StoreBackups::Kind kind,
                                           const std::vector<StoreBackups::Backup>& backups) {
        std::vector<std::string> exps;
        for (const auto& backup : backups) {
            if (backup.kind == kind) exps.push_back(expOf(backup));
        }
        return exps;
    }
};

// Somewhere outside the store's folder that a planted link points to.
class OutsideFiles {
public:
    std::string file(const std::string& name) {
        std::string path = folder_.file(name);
        std::ofstream(path) << kText;
        return path;
    }
    std::string folder() const { return folder_.path().string(); }
    // Whether everything out here is as planted: only the planted files, each untouched.
    bool untouched() const {
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
            if (contentOf(entry.path().string()) != kText) return false;
        }
        return true;
    }

private:
    static constexpr const char* kText = "not the game's";
    TempFolder folder_;
};

TEST_F(StoreBackupsTest, TheNewestFiveAMinuteApartAndOneADayForAWeekAreKept) {
    auto store = open();
    // Ten days of a flush every 20 seconds for the first 10 minutes of each day.
    for (int day = 0; day < 10; ++day) {
        for (int flush = 0; flush < 30; ++flush) {
            store->setString("Exp", std::to_string(day * 100 + flush));
            ASSERT_TRUE(store->flush()) << store->lastError();
            now_ += 20;
        }
        now_ += 86400 - 600;
    }
    const auto backups = StoreBackups::list(path_);
    int recent = 0;
    int daily = 0;
    std::int64_t previous = 0;
    for (const auto& backup : backups) {
        if (backup.kind == StoreBackups::Kind::Daily) {
            ++daily;
            continue;
        }
        if (recent++ > 0) {
            EXPECT_GE(previous - backup.time, 60) << "a minute apart at least";
        }
        previous = backup.time;
    }
    EXPECT_EQ(recent, StoreBackups::recentKept);
    EXPECT_EQ(daily, StoreBackups::dailyKept);
    // The newest backup holds the last flush but one at most a minute old.
    std::string reason;
    const auto newest = PrefsFileReader::read(backups.front().path, reason);
    ASSERT_TRUE(newest) << reason;
    EXPECT_EQ(std::get<std::string>(newest->at("Exp")).substr(0, 1), "9");
}

TEST_F(StoreBackupsTest, DamageToTheStoreFileNeverReachesABackup) {
    auto store = open();
    store->setString("Exp", "42");
    ASSERT_TRUE(store->flush());
    store.reset();
    // Whatever happens to the store file afterwards, the backup is a file of its own.
    std::filesystem::resize_file(path_, 100);
    const auto backups = StoreBackups::list(path_);
    ASSERT_EQ(backups.size(), 2u);  // the first recent one and the day's
    for (const auto& backup : backups) {
        std::string reason;
        const auto values = PrefsFileReader::read(backup.path, reason);
        ASSERT_TRUE(values) << reason;
        EXPECT_EQ(std::get<std::string>(values->at("Exp")), "42");
    }
    std::string error;
    EXPECT_EQ(SqlitePrefsStore::open(path_, &error), nullptr);
}

TEST_F(StoreBackupsTest, AClockThatWasAheadNeitherFreezesTheRecentBackupsNorPushesOutTheDaily) {
    auto store = open();
    std::vector<std::string> realDays;
    for (int day = 0; day < 3; ++day) {
        realDays.push_back("day " + std::to_string(day));
        flush(*store, realDays.back());
        now_ += 86400;
    }
    // A month ahead for a while, then the clock is put right.
    const std::int64_t rightTime = now_;
    now_ += 30 * 86400;
    for (int i = 0; i < StoreBackups::recentKept + 1; ++i) {
        flush(*store, "ahead " + std::to_string(i));
        now_ += 60;
    }
    now_ = rightTime;
    // Eleven flushes a minute apart, with a start before every second one.
    std::vector<std::string> later;
    for (int i = 0; i < 11; ++i) {
        if (i % 2 == 0) {
            store.reset();
            store = open();
        }
        later.push_back("later " + std::to_string(i));
        flush(*store, later.back());
        now_ += 60;
    }
    const auto backups = StoreBackups::list(path_);
    // The newest written are kept, newest first, whatever their clock said.
    EXPECT_EQ(expsOf(StoreBackups::Kind::Recent, backups),
              std::vector<std::string>(later.rbegin(), later.rbegin() + StoreBackups::recentKept));
    // One daily backup a day: the day the clock was put right, the day it was ahead, and the
    // real days before.
    EXPECT_EQ(expsOf(StoreBackups::Kind::Daily, backups),
              (std::vector<std::string>{"later 0", "ahead 0", "day 2", "day 1", "day 0"}));
}

TEST_F(StoreBackupsTest, BackupsOfEarlierVersionsAreListedAfterTheNewOnesAndStillRead) {
    // Names without a sequence number, as earlier versions wrote them, one dated ahead; within
    // a second the one written last is the newer.
    const std::string legacy[] = {"replaced-2027-02-01_09-00-00.db", "daily-2026-12-20_10-00-00.db",
                                  "recent-2026-12-20_10-00-00.db"};
    std::filesystem::create_directories(StoreBackups::folderOf(path_));
    auto written = std::filesystem::file_time_type::clock::now();
    for (const std::string& name : {legacy[2], legacy[1], legacy[0]}) {
        const std::string key = "Exp";
        const PrefsValue value = std::string(name);
        const PrefsEntry entry{key, value};
        std::string error;
        ASSERT_TRUE(replaceThrough(
            inFolder(name),
            [&](int fd, std::string& why) {
                return SqlitePrefsStore::writeSnapshot(fd, {&entry, 1}, why);
            },
            error))
            << error;
        // Apart as writes of earlier versions were, whatever the file system's clock steps.
        written += std::chrono::milliseconds(10);
        std::filesystem::last_write_time(inFolder(name), written);
    }
    auto store = open();
    flush(*store, "new");
    const auto backups = StoreBackups::list(path_);
    ASSERT_EQ(backups.size(), 5u);
    EXPECT_EQ(expOf(backups[0]), "new");
    EXPECT_EQ(expOf(backups[1]), "new");
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(backups[i + 2].path, inFolder(legacy[i]));
        EXPECT_EQ(expOf(backups[i + 2]), legacy[i]);
    }
    EXPECT_EQ(backups[2].time, parseDateTime("2027-02-01 09:00:00")->seconds);
    EXPECT_EQ(backups[2].kind, StoreBackups::Kind::Replaced);
}

TEST_F(StoreBackupsTest, NoBackupFileOperationFollowsALinkPlantedInTheStoresFolder) {
    OutsideFiles outside;
    {
        // The backups' folder itself a link to another folder.
        std::filesystem::create_directory_symlink(outside.folder(), StoreBackups::folderOf(path_));
        auto store = open();
        flush(*store, "1");
        std::string error;
        EXPECT_FALSE(StoreBackups::keepReplaced(path_, store->everyValue(), now_, error));
        EXPECT_NE(error.find("not a folder"), std::string::npos) << error;
        EXPECT_TRUE(StoreBackups::list(path_).empty());
        std::filesystem::remove(StoreBackups::folderOf(path_));
    }
    EXPECT_TRUE(outside.untouched());
    std::filesystem::create_directory(StoreBackups::folderOf(path_));
    // Links under the names that earlier versions wrote a backup of this second through, and
    // one named as a backup.
    for (const std::string kind : {"recent-", "daily-", "replaced-"}) {
        for (const std::string suffix : {".db.partial", ".db-wal"}) {
            const std::string name = kind + "2026-12-23_10-00-00" + suffix;
            std::filesystem::create_symlink(outside.file(name), inFolder(name));
        }
    }
    std::filesystem::create_symlink(outside.file("store.db"),
                                    inFolder("recent-2026-12-01_10-00-00.db"));
    {
        auto store = open();
        flush(*store, "2");
    }
    std::ofstream(path_ + "-wal") << "a log";
    std::string error;
    ASSERT_TRUE(StoreBackups::keepUnreadable(path_, now_, error)) << error;
    for (const auto& backup : StoreBackups::list(path_)) {
        EXPECT_FALSE(std::filesystem::is_symlink(backup.path)) << backup.path;
    }
    EXPECT_TRUE(outside.untouched());

    // A store that is itself a link is not read through it.
    std::filesystem::remove(path_ + "-wal");
    std::filesystem::rename(path_, folder_.file("elsewhere.db"));
    std::filesystem::create_symlink(outside.file("linked.db"), path_);
    EXPECT_FALSE(StoreBackups::keepUnreadable(path_, now_, error));
    EXPECT_TRUE(outside.untouched());
}

TEST_F(StoreBackupsTest, AStartRemovesTheStalePartialFilesOfBackupsAndRestoresAndNothingElse) {
    OutsideFiles outside;
    std::filesystem::create_directory(StoreBackups::folderOf(path_));
    const std::string stale[] = {"recent-2026-12-20_10-00-00.db.partial",
                                 "replaced-2026-12-20_10-00-00-7.db.1f2e3d4c5b6a7988.partial",
                                 "daily-2026-12-20_10-00-00-3.db-wal.00000000000000ff.partial",
                                 "log-2026-12-20_10-00-00-4.db-wal.00000000000000ee.partial"};
    for (const std::string& name : stale) std::ofstream(inFolder(name)) << "cut short";
    // Beside the store: of a restore, and of the record of whose log it is.
    const std::string besideStore[] = {path_ + ".0123456789abcdef.partial",
                                       path_ + "-wal-owner.0123456789abcdef.partial"};
    for (const std::string& path : besideStore) std::ofstream(path) << "cut short";
    const std::string kept[] = {inFolder("notes.partial"), inFolder("recent-someday.db.partial"),
                                folder_.file("other.db.0123456789abcdef.partial")};
    for (const std::string& path : kept) std::ofstream(path) << "not a backup's";
    std::filesystem::create_symlink(outside.file("linked"),
                                    inFolder("daily-2026-12-21_10-00-00.db.partial"));
    auto store = open();
    for (const std::string& name : stale) {
        EXPECT_FALSE(std::filesystem::exists(inFolder(name))) << name;
    }
    for (const std::string& path : besideStore) EXPECT_FALSE(std::filesystem::exists(path)) << path;
    for (const std::string& path : kept) EXPECT_TRUE(std::filesystem::exists(path)) << path;
    EXPECT_TRUE(std::filesystem::is_symlink(inFolder("daily-2026-12-21_10-00-00.db.partial")));
    EXPECT_TRUE(outside.untouched());
}

}  // namespace
}  // namespace slime
