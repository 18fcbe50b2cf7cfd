#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "SqliteTestTools.h"
#include "platform/store/SqlitePrefsStore.h"
#include "platform/store/StoreBackups.h"
#include "support/TempFolder.h"

namespace slime {
namespace {

namespace fs = std::filesystem;

class StoreDamageTest : public ::testing::Test {
protected:
    // A store of the game with a few values, closed, with `bytes` written at `offset`.
    void makeDamaged(std::size_t offset, const std::string& bytes) {
        {
            auto store = openOrFail(path_);
            ASSERT_NE(store, nullptr);
            for (int i = 0; i < 20; ++i) {
                store->setString("key" + std::to_string(i), std::string(300, 'k'));
            }
            store->setString("Exp", "42");
            ASSERT_TRUE(store->flush()) << store->lastError();
        }
        std::string file = contentOf(path_);
        file.replace(offset, bytes.size(), bytes);
        writeBytes(path_, file);
    }

    TempFolder folder_;
    std::string path_ = folder_.file("prefs.db");
};

// Fields SQLite takes on trust: it would open such a file, write part of a change into it and
// then fail, at this start or a later one.
TEST_F(StoreDamageTest, ADamagedHeaderIsRefusedBeforeAnythingIsWrittenAtEveryStart) {
    struct Damage {
        const char* field;
        std::size_t offset;
        std::string bytes;
    };
    const Damage damages[] = {
        {"page size", 16, std::string("\x03\xe8", 2)},
        {"write version", 18, "\x03"},
        {"payload fraction", 21, "\x41"},
        {"schema format", 44, std::string("\0\0\0\x09", 4)},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.field);
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path_ + suffix);
        ASSERT_NO_FATAL_FAILURE(makeDamaged(damage.offset, damage.bytes));
        const std::string before = contentOf(path_);
        for (int start = 0; start < 2; ++start) {
            std::string error;
            SqlitePrefsStore::OpenFailure failure = SqlitePrefsStore::OpenFailure::None;
            EXPECT_EQ(SqlitePrefsStore::open(path_, &error, &failure), nullptr);
            EXPECT_NE(error.find("damaged header"), std::string::npos) << error;
            EXPECT_EQ(failure, SqlitePrefsStore::OpenFailure::Refused);
            EXPECT_EQ(contentOf(path_), before);
            // Beside it only the record of whose log it was, from the game that made it.
            EXPECT_EQ(namesIn(folder_.path()),
                      (std::set<std::string>{"prefs.db", "prefs.db-wal-owner"}));
        }
    }
}

// The freelist fields of the header point nowhere: every row reads, SQLite's integrity check
// fails, and a write could damage the rows further.
TEST_F(StoreDamageTest, AFileThatFailsItsIntegrityCheckIsKeptAsABackupAndWrittenAnew) {
    ASSERT_NO_FATAL_FAILURE(makeDamaged(32, std::string("\0\0\x10\0\0\0\0\x05", 8)));
    ASSERT_NE(queryText(path_, "PRAGMA integrity_check"), "ok");
    const std::string damaged = contentOf(path_);

    auto store = openOrFail(path_);
    ASSERT_NE(store, nullptr);
    const std::string notice = store->openNotice();
    EXPECT_NE(notice.find("integrity check"), std::string::npos) << notice;
    EXPECT_EQ(notice.find('\n'), std::string::npos);
    const std::vector<StoreBackups::Backup> backups = StoreBackups::list(path_);
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups.front().kind, StoreBackups::Kind::Replaced);
    EXPECT_NE(notice.find(backups.front().path), std::string::npos) << notice;
    EXPECT_EQ(contentOf(backups.front().path), damaged);

    EXPECT_EQ(store->getString("Exp"), "42");
    EXPECT_EQ(store->keys().size(), 21u);
    EXPECT_EQ(queryText(path_, "PRAGMA integrity_check"), "ok");
    store->setString("Exp", "43");
    ASSERT_TRUE(store->flush()) << store->lastError();
    store.reset();

    auto again = openOrFail(path_);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->openNotice(), "");
    EXPECT_EQ(again->getString("Exp"), "43");
    EXPECT_EQ(StoreBackups::list(path_).size(), 1u);
}

}  // namespace
}  // namespace slime
