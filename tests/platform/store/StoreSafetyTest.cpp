/*
 * Puts a store through what can happen to its files around a running game: a second copy, a kill,
 * foreign schema objects, and deletion or replacement of the file or its folder. The tests pair a
 * store held open with a look at the same path from outside, through raw SQL, PrefsFileReader or a
 * second open. A store keeps its lock until it is destroyed or its process dies, so tests that
 * reopen a path in the same process reset the first store beforehand. Children that stand for a
 * killed game end with SIGKILL, which leaves no chance for an orderly close.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "SqliteTestTools.h"
#include "platform/store/PrefsFileReader.h"
#include "platform/store/SqlitePrefsStore.h"
#include "support/TempFolder.h"

namespace slime {
namespace {

namespace fs = std::filesystem;

class StoreSafetyTest : public ::testing::Test {
protected:
    // Must stay declared before path_, whose initializer uses it; members are built in declaration
    // order.
    TempFolder folder_;
    std::string path_ = folder_.file("prefs.db");
};

TEST_F(StoreSafetyTest, ASecondCopyOfTheGameIsToldTheStoreIsInUseAndTouchesNothing) {
    auto first = openOrFail(path_);
    ASSERT_NE(first, nullptr);
    first->setString("Exp", "100");
    ASSERT_TRUE(first->flush()) << first->lastError();

    std::string error;
    SqlitePrefsStore::OpenFailure failure = SqlitePrefsStore::OpenFailure::None;
    EXPECT_EQ(SqlitePrefsStore::open(path_, &error, &failure), nullptr);
    EXPECT_EQ(failure, SqlitePrefsStore::OpenFailure::InUse);
    EXPECT_NE(error.find("is in use by another copy of the game"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);

    // The refused second open must not have disturbed the first copy, which goes on saving over
    // the same connection.
    first->setString("Exp", "200");
    ASSERT_TRUE(first->flush()) << first->lastError();
    // Gives up the lock; otherwise the next open would be refused as well.
    first.reset();
    auto again = openOrFail(path_);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getString("Exp"), "200");
}

TEST_F(StoreSafetyTest, TheLockOfAKilledCopyIsReleased) {
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        auto store = SqlitePrefsStore::open(path_, nullptr);
        if (!store) _exit(2);
        store->setString("A", "kept");
        if (!store->flush()) _exit(3);
        // SIGKILL cannot be caught and no destructor runs, so it is the system that frees the
        // lock, not the store's own closing. The exit codes 2 and 3 tell which earlier step went
        // wrong.
        raise(SIGKILL);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Tells the intended kill from an exit with code 2, 3 or 4, where the store may not have been
    // saved.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child status " << status;
    auto store = openOrFail(path_);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getString("A"), "kept");
}

// A store in rollback-journal mode (as before the first switch to the log) whose writer was
// killed with its changes half in the file: the journal is hot.
void leaveHotJournal(const std::string& path) {
    runSql(path, std::string(kPublishedSchema) +
                     "; INSERT INTO prefs VALUES('Exp', 'text', '42'), ('AdTime', 'int', 3);");
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        // With a cache of one page, SQLite must write changed pages to the file before any commit.
        // The 3000 rows of 400 hex characters come to about 1.2 MB, far beyond that cache, and the
        // transaction is never committed. Exp is changed to '0' in it, so a missed rollback would
        // show in a key that existed before.
        sqlite3_exec(db,
                     "PRAGMA journal_mode=DELETE; PRAGMA cache_size=1; BEGIN; "
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                     "3000) INSERT INTO prefs SELECT 'k' || i, 'text', hex(randomblob(200)) FROM "
                     "n; UPDATE prefs SET value = '0' WHERE key = 'Exp';",
                     nullptr, nullptr, nullptr);
        raise(SIGKILL);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Without a journal on disk there would be nothing to roll back, and the test using this would
    // pass for the wrong reason.
    ASSERT_TRUE(fs::exists(path + "-journal"));
}

TEST_F(StoreSafetyTest, AJournalLeftByAKillIsRolledBackNotRefused) {
    // A fatal assertion returns only from the helper it stands in; the wrapper stops this test
    // too.
    ASSERT_NO_FATAL_FAILURE(leaveHotJournal(path_));
    std::string error;
    auto store = SqlitePrefsStore::open(path_, &error);
    ASSERT_NE(store, nullptr) << error;
    // 42 is the value committed before the killed transaction, which had set 0; the missing k1
    // shows that its inserts are gone as well.
    EXPECT_EQ(store->getString("Exp"), "42");
    EXPECT_EQ(store->getInt("AdTime"), 3);
    EXPECT_FALSE(store->hasKey("k1"));
    EXPECT_NE(store->openNotice().find("rolled back"), std::string::npos) << store->openNotice();
    EXPECT_FALSE(fs::exists(path_ + "-journal"));
    // The recovered store must take new saves, not just be readable.
    store->setString("Exp", "43");
    EXPECT_TRUE(store->flush()) << store->lastError();
}

TEST_F(StoreSafetyTest, TriggersViewsAndForeignTablesAreRefusedAndLeftByteForByte) {
    const char* extras[] = {
        "CREATE TRIGGER wipe AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END;",
        "CREATE VIEW everything AS SELECT * FROM prefs;",
        "CREATE TABLE notes(x);",
        "CREATE INDEX by_kind ON prefs(kind);",
    };
    for (const char* extra : extras) {
        SCOPED_TRACE(extra);
        TempFolder folder;
        const std::string path = folder.file("prefs.db");
        runSql(path, std::string(kPublishedSchema) + "; " + extra);
        // The bytes are compared from before to after the refused open, and the folder listing
        // below shows that no log, lock or backup file was left beside the database.
        const std::string before = contentOf(path);
        std::string error;
        EXPECT_EQ(SqlitePrefsStore::open(path, &error), nullptr);
        EXPECT_NE(error.find("that is not the game's"), std::string::npos) << error;
        EXPECT_EQ(contentOf(path), before);
        EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"prefs.db"});
    }
}

// Flushes stay in the log until it passes 64 KB; then the flush folds it back into the file.
// Every flush is seen by a reader at once, and a fold leaves it in the file itself.
TEST_F(StoreSafetyTest, TheLogStaysSmallAndIsFoldedBackIntoTheFile) {
    auto store = openOrFail(path_);
    ASSERT_NE(store, nullptr);
    std::uintmax_t before = 0;
    int folds = 0;
    for (int i = 0; i < 20; ++i) {
        // The letters run from 'a' to 't', one for each flush, so a reader that got an older value
        // would be caught.
        const std::string value(20000, static_cast<char>('a' + i));
        store->setString("BattleTeam", value);
        ASSERT_TRUE(store->flush()) << store->lastError();
        const std::uintmax_t log = fs::file_size(path_ + "-wal");
        EXPECT_LE(log, 65536u) << "after flush " << i;
        std::string reason;
        const auto seen = PrefsFileReader::read(path_, reason);
        ASSERT_TRUE(seen.has_value()) << reason;
        EXPECT_EQ(std::get<std::string>(seen->at("BattleTeam")), value) << "after flush " << i;
        // A log shorter than after the previous flush is the sign of a fold. With before starting
        // at 0, the first flush can never count as one.
        if (log < before) {
            ++folds;
            // The file alone, without its log, holds the flush that folded it.
            const std::string alone = folder_.file("alone.db");
            // Copied without its "-wal" file, so whatever is read from the copy was in the
            // database file itself.
            fs::copy_file(path_, alone, fs::copy_options::overwrite_existing);
            const auto file = PrefsFileReader::read(alone, reason);
            ASSERT_TRUE(file.has_value()) << reason;
            EXPECT_EQ(std::get<std::string>(file->at("BattleTeam")), value) << "fold " << i;
        }
        before = log;
    }
    // 20 KB a flush: the log passes its limit every few flushes, not at every one.
    EXPECT_GE(folds, 4);
    // Twenty flushes of 20,000 bytes make 400,000, about six times the 65,536 limit; the bounds of
    // 4 and 10 leave room around that. A log of the same length after each flush would count no
    // folds and fail the lower bound.
    EXPECT_LE(folds, 10);
}

TEST_F(StoreSafetyTest, AStoreDeletedUnderTheGameIsWrittenAnewWithEverything) {
    auto store = openOrFail(path_);
    ASSERT_NE(store, nullptr);
    store->setString("Exp", "5");
    ASSERT_TRUE(store->flush()) << store->lastError();
    // The store still has the old files open, and on POSIX writes to them would succeed and be
    // lost with the last handle.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path_ + suffix);

    store->setString("coin", "7");
    ASSERT_TRUE(store->flush()) << store->lastError();
    // Only coin was changed after the deletion, so finding Exp shows that the flush wrote the
    // values saved earlier too, not just the pending change.
    EXPECT_EQ(queryText(path_, "SELECT value FROM prefs WHERE key = 'Exp'"), "5");
    EXPECT_EQ(queryText(path_, "SELECT value FROM prefs WHERE key = 'coin'"), "7");

    std::string error;
    SqlitePrefsStore::OpenFailure failure = SqlitePrefsStore::OpenFailure::None;
    EXPECT_EQ(SqlitePrefsStore::open(path_, &error, &failure), nullptr);
    EXPECT_EQ(failure, SqlitePrefsStore::OpenFailure::InUse) << "the new file is locked too";
}

TEST_F(StoreSafetyTest, AStoreReplacedUnderTheGameIsNotWrittenOver) {
    auto store = openOrFail(path_);
    ASSERT_NE(store, nullptr);
    store->setString("Exp", "5");
    ASSERT_TRUE(store->flush()) << store->lastError();
    const std::string other = folder_.file("other.db");
    runSql(other, std::string(kPublishedSchema) + "; INSERT INTO prefs VALUES('Exp','text','9');");
    // The rename gives the path to a different file while the store still holds the one it opened.
    fs::rename(other, path_);
    const std::string before = contentOf(path_);

    store->setString("Exp", "6");
    EXPECT_FALSE(store->flush());
    EXPECT_NE(store->lastError().find("was replaced"), std::string::npos) << store->lastError();
    EXPECT_EQ(contentOf(path_), before);
    // The refused change stays pending and is not counted as saved.
    EXPECT_EQ(store->dirtyCount(), 1u);
}

TEST_F(StoreSafetyTest, AStoreWhoseFolderWasDeletedUnderTheGameIsWrittenAnewWithEverything) {
    const std::string nested = folder_.file("data/slime/prefs.db");
    auto store = openOrFail(nested);
    ASSERT_NE(store, nullptr);
    store->setString("Exp", "5");
    ASSERT_TRUE(store->flush()) << store->lastError();
    // Takes away both folder levels as well as the store's files, so the next flush has to make
    // the folders again before it can write.
    fs::remove_all(folder_.file("data"));

    store->setString("coin", "7");
    ASSERT_TRUE(store->flush()) << store->lastError();
    store.reset();
    auto reopened = openOrFail(nested);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->getString("Exp"), "5");
    EXPECT_EQ(reopened->getString("coin"), "7");
}

// The game's log holds flushes of the file it opened: it must not end up replayed into the file
// that took that one's name, whether the game saw the replacement at a flush or only at quit.
TEST_F(StoreSafetyTest, AStoreReplacedUnderTheGameIsWhatTheNextStartFinds) {
    for (const bool flushAfterReplacement : {true, false}) {
        SCOPED_TRACE(flushAfterReplacement ? "flush, then quit" : "quit");
        TempFolder folder;
        const std::string path = folder.file("prefs.db");
        const std::string other = folder.file("other.db");
        {
            // Closed at the end of its block, so that its data is in the database file itself: the
            // rename below moves that file alone, without a log.
            auto replacement = openOrFail(other);
            ASSERT_NE(replacement, nullptr);
            replacement->setString("Exp", "9");
            ASSERT_TRUE(replacement->flush()) << replacement->lastError();
        }
        auto store = openOrFail(path);
        ASSERT_NE(store, nullptr);
        for (int i = 0; i < 5; ++i) {
            store->setString("Exp", std::to_string(i));
            // BattleTeam exists only in the game's store. If any of its log were replayed into the
            // replacement, this key or an Exp other than 9 would show up.
            store->setString("BattleTeam", std::string(1000, static_cast<char>('a' + i)));
            ASSERT_TRUE(store->flush()) << store->lastError();
        }
        // SQLite pairs a log with a database by name, so the old file's "-wal" now lies beside a
        // file it does not belong to.
        fs::rename(other, path);
        if (flushAfterReplacement) {
            store->setString("Exp", "6");
            EXPECT_FALSE(store->flush());
        }
        // Closing is a critical moment, as SQLite normally folds the log back then. In the "quit"
        // round it is also the store's first chance to notice the replacement.
        store.reset();

        std::string reason;
        const auto seen = PrefsFileReader::read(path, reason);
        ASSERT_TRUE(seen.has_value()) << reason;
        EXPECT_EQ(*seen, (std::map<std::string, PrefsValue>{{"Exp", std::string("9")}}));
        auto next = openOrFail(path);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->keys(), std::vector<std::string>{"Exp"});
        EXPECT_EQ(next->getString("Exp"), "9");
        next->setString("coin", "1");
        EXPECT_TRUE(next->flush()) << next->lastError();
        // Pages of one database replayed into another can leave the expected keys readable and the
        // structure broken, which the key checks above would miss.
        EXPECT_EQ(queryText(path, "PRAGMA integrity_check"), "ok");
    }
}

}  // namespace
}  // namespace slime
