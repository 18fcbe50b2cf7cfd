/*
 * Provokes refusals from SqlitePrefsStore::open and checks the failure kind and the wording the
 * player gets. The causes are control characters planted in the database schema, locks held by a
 * second process, and a write-ahead log without write permission. Forked children answer through
 * pipes, since variables and gtest results set in a child do not come back to the parent.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "SqliteTestTools.h"
#include "platform/store/SqlitePrefsStore.h"
#include "platform/store/StoreLock.h"
#include "support/TempFolder.h"

namespace slime {
namespace {

namespace fs = std::filesystem;

// The cast matters where char is signed: a UTF-8 byte such as 0xE6 would be negative there and
// count as below 0x20. Empty text passes.
bool oneLine(const std::string& text) {
    return std::none_of(text.begin(), text.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

struct Refusal {
    std::string error;
    SqlitePrefsStore::OpenFailure failure = SqlitePrefsStore::OpenFailure::None;
};

// An open that succeeds is recorded as a failure without ending the test, and the store it
// returned is closed again at once.
Refusal refusalOf(const std::string& path) {
    Refusal refusal;
    if (SqlitePrefsStore::open(path, &refusal.error, &refusal.failure)) {
        ADD_FAILURE() << "opened";
    }
    return refusal;
}

TEST(StoreMessages, TextFromTheFileCannotBreakTheOneLineRefusal) {
    TempFolder folder;
    const std::string path = folder.file("prefs.db");
    runSql(path, kPublishedSchema);
    // SQLite refuses to read the schema it has just written, after writing it.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // The stored definition of prefs now breaks off after a newline, an escape byte with a colour
    // code and another newline. SQLite can quote such text in its error, which is how bytes from
    // the file could reach the message.
    sqlite3_exec(db,
                 "PRAGMA writable_schema=ON; UPDATE sqlite_master SET sql = 'CREATE TABLE "
                 "prefs(key TEXT PRIMARY KEY,' || char(10) || char(27) || '[31mred' || char(10) "
                 "WHERE name = 'prefs';",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    const Refusal refusal = refusalOf(path);
    EXPECT_NE(refusal.error.find("malformed database schema"), std::string::npos) << refusal.error;
    EXPECT_TRUE(oneLine(refusal.error)) << refusal.error;
}

// A copy of the game in the middle of closing: it still holds the store's lock, and SQLite's
// exclusive lock while it folds the log back.
TEST(StoreMessages, AStartRacingAClosingGameIsToldTheStoreIsInUse) {
    TempFolder folder;
    const std::string path = folder.file("prefs.db");
    {
        // Closed at the end of this block, before the fork, so that the child can take the lock.
        auto store = openOrFail(path);
        ASSERT_NE(store, nullptr);
        store->setString("Exp", "5");
        ASSERT_TRUE(store->flush());
    }
    // The child answers through ready and waits on done, so the parent's open falls while the
    // locks are held.
    int ready[2];
    int done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    // The child leaves through _exit, which runs no destructors, so its copy of folder is not torn
    // down under the parent.
    if (child == 0) {
        std::optional<StoreLock> lock;
        std::string reason;
        sqlite3* db = nullptr;
        // The steps stop at the first that fails, and the parent goes on only after a 'y': a
        // refusal proves nothing about locks that were not held.
        const bool held = StoreLock::take(path, lock, reason) == StoreLock::Outcome::Taken &&
                          sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
                          sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;",
                                       nullptr, nullptr, nullptr) == SQLITE_OK;
        const char answer = held ? 'y' : 'n';
        if (::write(ready[1], &answer, 1) != 1) _exit(3);
        char stop = 0;
        if (::read(done[0], &stop, 1) < 0) _exit(4);
        _exit(0);
    }
    char answer = 0;
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');

    const Refusal refusal = refusalOf(path);
    EXPECT_EQ(refusal.failure, SqlitePrefsStore::OpenFailure::InUse);
    EXPECT_NE(refusal.error.find("in use"), std::string::npos) << refusal.error;

    ASSERT_EQ(::write(done[1], "x", 1), 1);
    int status = 0;
    // Both locks end with the child's process, so the last open must wait for its exit.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    for (int fd : {ready[0], ready[1], done[0], done[1]}) ::close(fd);
    EXPECT_EQ(openOrFail(path)->getString("Exp"), "5");
}

// Permissions bind only a user without privileges: as root the check runs in a child that
// gives them up.
template <typename Body>
std::string asUnprivileged(Body body) {
    if (::geteuid() != 0) return body();
    int out[2];
    if (::pipe(out) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        ::close(out[0]);
        // The group goes first: once the user id is no longer root, setgid would be refused.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) _exit(2);
        const std::string text = body();
        if (::write(out[1], text.data(), text.size()) < 0) _exit(3);
        _exit(0);
    }
    ::close(out[1]);
    std::string text;
    char buffer[256];
    // Reads up to end of file before waiting for the child, which could otherwise block on a full
    // pipe. A child that exits early sends nothing, and the empty answer fails the caller's check
    // for "unwritable: ".
    for (ssize_t got; (got = ::read(out[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return text;
}

// A log left by a killed game that the player cannot write: the store is fine, so the message
// names the log, and it is not one a backup would mend.
TEST(StoreMessages, AReadOnlyLogIsNamedAndNotTakenForADamagedStore) {
    TempFolder folder;
    fs::permissions(folder.path(), fs::perms::all);
    const std::string path = folder.file("prefs.db");
    {
        // Copied while the store is open, because SQLite folds the log back and removes it when
        // the last connection closes.
        auto store = openOrFail(folder.file("running.db"));
        ASSERT_NE(store, nullptr);
        store->setString("Exp", "5");
        ASSERT_TRUE(store->flush());
        fs::copy_file(folder.file("running.db"), path);
        fs::copy_file(folder.file("running.db-wal"), path + "-wal");
    }
    // Makes the child's user the owner of both files, so the log's missing write permission is
    // what stands in its way, not the database file.
    if (::geteuid() == 0) {
        for (const char* suffix : {"", "-wal"}) {
            ASSERT_EQ(::chown((path + suffix).c_str(), 65534, 65534), 0);
        }
    }
    fs::permissions(path + "-wal", fs::perms::owner_read | fs::perms::group_read);
    // Failure kind and message are joined into one string because text is all that crosses the
    // pipe.
    const std::string answer = asUnprivileged([&] {
        std::string error;
        SqlitePrefsStore::OpenFailure failure = SqlitePrefsStore::OpenFailure::None;
        if (SqlitePrefsStore::open(path, &error, &failure)) return std::string("opened");
        return std::string(failure == SqlitePrefsStore::OpenFailure::Unwritable ? "unwritable: "
                                                                                : "other: ") +
               error;
    });
    EXPECT_TRUE(answer.starts_with("unwritable: ")) << answer;
    EXPECT_NE(answer.find(path + "-wal\" cannot be written"), std::string::npos) << answer;
}

}  // namespace
}  // namespace slime
