#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/store/PrefsFileReader.h"
#include "platform/store/SqlitePrefsStore.h"
#include "platform/store/StoreBackups.h"
#include "platform/time/DateTime.h"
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

}  // namespace
}  // namespace slime
