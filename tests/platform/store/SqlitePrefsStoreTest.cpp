/*
 * Checks the SQLite preference store against the file it writes. Setters and remove change a
 * working copy, flush carries the pending changes to the file all together or not at all, and
 * replaceAll swaps the whole content in the same manner. The tests see the file's side by
 * reopening the store or through separate connections (runSql, queryText), and they provoke write
 * failures with triggers that abort a chosen statement. Further tests cover files that open must
 * refuse without touching them, rows whose value does not match their kind, and the default path
 * taken from the environment.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <set>

#include "SqliteTestTools.h"
#include "platform/store/SqlitePrefsStore.h"
#include "support/TempFolder.h"

namespace slime {
namespace {

namespace fs = std::filesystem;

// Opens no store itself, so a test can first put a file at path_ or fork.
class SqlitePrefsStoreTest : public ::testing::Test {
protected:
    TempFolder folder_;
    std::string path_ = folder_.file("prefs.db");
};

TEST_F(SqlitePrefsStoreTest, FlushedValuesComeBackWithTheirKinds) {
    const std::string longText(100000, 'x');
    // The length is given because a string built from the bare literal would end at the NUL and
    // hold just "a".
    const std::string withNul("a\0b", 3);
    {
        // The block ends this store's life before the next one opens, so the values checked below
        // come from the file and not from a working copy.
        auto store = openOrFail(path_);
        ASSERT_NE(store, nullptr);
        store->setInt("min", std::numeric_limits<int>::min());
        store->setInt("max", std::numeric_limits<int>::max());
        // -0.125 is a negative power of two and exact in binary, so it can be compared with ==.
        ASSERT_TRUE(store->setFloat("f", -0.125f));
        store->setString("Exp", "1000000000000000000000000000000");
        store->setString("empty", "");
        store->setString("long", longText);
        store->setString("nul", withNul);
        store->setString("最高记录", "史莱姆王「第一」");
        ASSERT_TRUE(store->flush()) << store->lastError();
    }
    auto store = openOrFail(path_);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(store->getInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(store->getFloat("f"), -0.125f);
    EXPECT_EQ(store->getString("Exp"), "1000000000000000000000000000000");
    EXPECT_EQ(store->kindOf("empty"), PrefsKind::Text);
    EXPECT_EQ(store->getString("long"), longText);
    EXPECT_EQ(store->getString("nul"), withNul);
    EXPECT_EQ(store->getString("最高记录"), "史莱姆王「第一」");
    EXPECT_EQ(store->kindOf("min"), PrefsKind::Int);
    EXPECT_EQ(store->kindOf("f"), PrefsKind::Float);
    EXPECT_EQ(store->keys().size(), 8u);
    // Loading the rows must not count as changing them.
    EXPECT_EQ(store->dirtyCount(), 0u);
}

TEST_F(SqlitePrefsStoreTest, ChangesNotFlushedAreNotKept) {
    {
        auto store = openOrFail(path_);
        ASSERT_NE(store, nullptr);
        store->setInt("AdTime", 1);
        ASSERT_TRUE(store->flush());
        // Closing the store does not flush: the file keeps the 1, and LunhuiTimes never gets
        // there.
        store->setInt("AdTime", 2);
        store->setInt("LunhuiTimes", 9);
    }
    auto store = openOrFail(path_);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getInt("AdTime"), 1);
    EXPECT_FALSE(store->hasKey("LunhuiTimes"));
}

TEST_F(SqlitePrefsStoreTest, FileHasThePublishedTableAndWriteAheadLogging) {
    auto store = openOrFail(path_);
    ASSERT_NE(store, nullptr);
    store->setString("firstgame", "false");
    ASSERT_TRUE(store->flush());
    // sqlite_master keeps the text of the statement, so this compares its wording and not just the
    // columns.
    EXPECT_EQ(queryText(path_, "SELECT sql FROM sqlite_master WHERE name = 'prefs'"),
              kPublishedSchema);
    // Write-ahead logging is recorded in the database file, which is why a separate connection can
    // see it.
    EXPECT_EQ(queryText(path_, "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(queryText(path_, "SELECT kind || ':' || value FROM prefs WHERE key = 'firstgame'"),
              "text:false");
}

TEST_F(SqlitePrefsStoreTest, StoreWrittenByAnotherToolIsReadAndUsed) {
    // The value column has no declared type, so SQLite keeps the 2 of 'ratio' as an integer. The
    // kind column is what makes the store read it as 2.0f.
    runSql(path_, std::string(kPublishedSchema) +
                      "; INSERT INTO prefs VALUES('AdTime', 'int', 4), ('ratio', 'float', 2),"
                      " ('Exp', 'text', '77');");
    auto store = openOrFail(path_);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getInt("AdTime"), 4);
    EXPECT_EQ(store->getFloat("ratio"), 2.0f);
    EXPECT_EQ(store->getString("Exp"), "77");
    store->setInt("AdTime", 5);
    ASSERT_TRUE(store->flush()) << store->lastError();
    EXPECT_EQ(queryText(path_, "SELECT value FROM prefs WHERE key = 'AdTime'"), "5");
}

TEST_F(SqlitePrefsStoreTest, FailedFlushWritesNothingAndKeepsTheChanges) {
    auto store = openOrFail(path_);
    ASSERT_NE(store, nullptr);
    // Stops the row for 'rooms' alone. The other two keys would be accepted, so the count of 0
    // below shows that the flush is one unit.
    runSql(path_,
           "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'rooms' "
           "BEGIN SELECT RAISE(ABORT, 'disk says no'); END;");
    store->setString("Exp", "5");
    store->setString("rooms", "[]");
    store->setString("systemtime", "2026-12-23 10:00:00");

    EXPECT_FALSE(store->flush());
    EXPECT_NE(store->lastError().find("disk says no"), std::string::npos) << store->lastError();
    EXPECT_NE(store->lastError().find(path_), std::string::npos) << store->lastError();
    // All three changes are still pending, so the second flush writes them without their being set
    // again.
    EXPECT_EQ(store->dirtyCount(), 3u);
    EXPECT_EQ(queryText(path_, "SELECT count(*) FROM prefs"), "0");

    runSql(path_, "DROP TRIGGER refuse");
    ASSERT_TRUE(store->flush()) << store->lastError();
    EXPECT_EQ(store->lastError(), "");
    EXPECT_EQ(queryText(path_, "SELECT count(*) FROM prefs"), "3");
}

TEST_F(SqlitePrefsStoreTest, ARemovedKeyLeavesTheFileWithItsFlushAndNotBefore) {
    {
        auto store = openOrFail(path_);
        ASSERT_NE(store, nullptr);
        store->setString("RemDatas.1", "{\"5\":{}}");
        store->setString("RemDatas.2", "{\"6\":{}}");
        ASSERT_TRUE(store->flush()) << store->lastError();
        // Stops the removal while the insert of RemDatas.3 would be accepted. The new key must
        // still not appear, since both belong to one flush.
        runSql(path_,
               "CREATE TRIGGER refuse BEFORE DELETE ON prefs "
               "BEGIN SELECT RAISE(ABORT, 'disk says no'); END;");
        store->remove("RemDatas.1");
        store->setString("RemDatas.3", "{\"7\":{}}");
        EXPECT_FALSE(store->flush());
        EXPECT_NE(store->lastError().find("disk says no"), std::string::npos);
        // A removal counts as a pending change just as a set value does: one of each here.
        EXPECT_EQ(store->dirtyCount(), 2u);
        EXPECT_EQ(queryText(path_, "SELECT group_concat(key) FROM prefs"), "RemDatas.1,RemDatas.2")
            << "nothing of the failed flush is written";
        runSql(path_, "DROP TRIGGER refuse");
        ASSERT_TRUE(store->flush()) << store->lastError();
    }
    auto store = openOrFail(path_);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->keys(), (std::vector<std::string>{"RemDatas.2", "RemDatas.3"}));
}

TEST_F(SqlitePrefsStoreTest, ReplaceAllLeavesOnlyTheNewContent) {
    auto store = openOrFail(path_);
    ASSERT_NE(store, nullptr);
    store->setString("Exp", "5");
    store->setInt("bossdata", 3);
    ASSERT_TRUE(store->flush()) << store->lastError();
    // A pending change from before the replacement must vanish with the old content and not be
    // written later.
    store->setString("unflushed", "x");

    std::string error;
    ASSERT_TRUE(store->replaceAll({{"bossdata", 9}, {"speed", 1.5F}}, error)) << error;
    EXPECT_EQ(store->keys(), (std::vector<std::string>{"bossdata", "speed"}));
    // replaceAll has written the file itself, so no flush is needed after it.
    EXPECT_EQ(store->dirtyCount(), 0u);
    // Closed first, so that the second look comes from the file.
    store.reset();
    auto reopened = openOrFail(path_);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->keys(), (std::vector<std::string>{"bossdata", "speed"}));
    EXPECT_EQ(reopened->getInt("bossdata"), 9);
    EXPECT_EQ(reopened->getFloat("speed"), 1.5F);
}

TEST_F(SqlitePrefsStoreTest, FailedReplaceAllKeepsFileAndWorkingCopy) {
    auto store = openOrFail(path_);
    ASSERT_NE(store, nullptr);
    store->setString("Exp", "5");
    ASSERT_TRUE(store->flush()) << store->lastError();
    // The new 'bossdata' would be accepted and 'rooms' is not, so the failure comes while the
    // content is being replaced. Both the file and the working copy must then still hold the old
    // "Exp" alone.
    runSql(path_,
           "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'rooms' "
           "BEGIN SELECT RAISE(ABORT, 'disk says no'); END;");

    std::string error;
    EXPECT_FALSE(store->replaceAll({{"bossdata", 9}, {"rooms", std::string("[]")}}, error));
    EXPECT_NE(error.find("disk says no"), std::string::npos) << error;
    EXPECT_EQ(store->keys(), std::vector<std::string>{"Exp"});
    EXPECT_EQ(queryText(path_, "SELECT key || '=' || value FROM prefs"), "Exp=5");
}

TEST_F(SqlitePrefsStoreTest, KilledProcessKeepsExactlyWhatItFlushed) {
    // Forked before a store is open in this process, because an SQLite connection must not be
    // carried across a fork.
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        auto store = SqlitePrefsStore::open(path_, nullptr);
        // The child leaves through _exit, so it does not run the test program's own cleanup. Its
        // codes tell the failures apart: 2 for opening, 3 for the flush, 4 for surviving the
        // signal.
        if (!store) _exit(2);
        store->setString("A", "flushed");
        if (!store->flush()) _exit(3);
        store->setString("B", "not flushed");
        // SIGKILL cannot be caught, so no destructor runs and the store is never closed.
        raise(SIGKILL);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // An ordinary exit also fails here. On Linux the child's code 3 would be printed as status
    // 768, which is 3 * 256.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

    auto store = openOrFail(path_);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getString("A"), "flushed");
    EXPECT_FALSE(store->hasKey("B"));
}

TEST_F(SqlitePrefsStoreTest, MissingFoldersAreCreated) {
    // Neither "a" nor "a/b" exists yet.
    std::string nested = folder_.file("a/b/prefs.db");
    auto store = openOrFail(nested);
    ASSERT_NE(store, nullptr);
    store->setInt("AdTime", 1);
    ASSERT_TRUE(store->flush());
    EXPECT_TRUE(fs::is_regular_file(nested));
}

TEST_F(SqlitePrefsStoreTest, FileNameWithUriCharactersIsTakenLiterally) {
    // Taken as a URI, "?mode=memory" would ask SQLite for a database in memory, '#' would begin a
    // fragment and "%20" would turn into a space. No regular file with this exact name would then
    // be found below.
    std::string odd = folder_.file("my save?mode=memory#1%20.db");
    {
        auto store = openOrFail(odd);
        ASSERT_NE(store, nullptr);
        store->setInt("AdTime", 6);
        ASSERT_TRUE(store->flush());
    }
    EXPECT_TRUE(fs::is_regular_file(odd));
    auto store = openOrFail(odd);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getInt("AdTime"), 6);
}

TEST_F(SqlitePrefsStoreTest, EmptyFileBecomesAStore) {
    // SQLite takes a file of no bytes for an empty database, so this must not be refused as
    // foreign.
    writeBytes(path_, "");
    auto store = openOrFail(path_);
    ASSERT_NE(store, nullptr);
    store->setInt("AdTime", 1);
    EXPECT_TRUE(store->flush()) << store->lastError();
}

// A file that the store must refuse. The maker is a plain function pointer, so only lambdas
// without captures fit, and the path has to come in as the argument.
struct ForeignFile {
    const char* name;
    // Makes the file at the path.
    void (*make)(const std::string& path);
};

// GoogleTest finds this through the namespace of ForeignFile, so it must stay beside the type.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const ForeignFile& file, std::ostream* out) { *out << file.name; }

class ForeignFileTest : public ::testing::TestWithParam<ForeignFile> {};

TEST_P(ForeignFileTest, IsRefusedAndLeftByteForByte) {
    TempFolder folder;
    std::string path = folder.file("prefs.db");
    GetParam().make(path);
    std::string before = contentOf(path);
    // The names are compared as well as the bytes, because merely opening a database can leave
    // files such as "-wal" or "-shm" beside it.
    std::set<std::string> filesBefore = namesIn(folder.path());

    std::string error;
    EXPECT_EQ(SqlitePrefsStore::open(path, &error), nullptr);
    EXPECT_NE(error.find(path), std::string::npos) << error;
    // The reason has to stay on one line.
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_EQ(contentOf(path), before);
    EXPECT_EQ(namesIn(folder.path()), filesBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ForeignFileTest,
    ::testing::Values(
        ForeignFile{"TextGarbage",
                    [](const std::string& path) {
                        // Longer than the 100-byte header of an SQLite database. ShortGarbage
                        // below ends inside it: its four bytes are how a real header begins.
                        writeBytes(path, std::string(4096, 'g') + "\nnot a database\n");
                    }},
        ForeignFile{"ShortGarbage", [](const std::string& path) { writeBytes(path, "SQLi"); }},
        ForeignFile{"DamagedDatabase",
                    [](const std::string& path) {
                        fs::copy_file(SLIME_TEST_FIXTURES "/corrupt-store.db", path);
                    }},
        ForeignFile{"PrefsTableOfAnotherShape",
                    [](const std::string& path) {
                        // A table called prefs is not enough: its columns have to match too.
                        runSql(path,
                               "CREATE TABLE prefs(name TEXT, data BLOB);"
                               "INSERT INTO prefs VALUES('x', 'y');");
                    }},
        ForeignFile{"DatabaseOfAnotherProgram",
                    [](const std::string& path) {
                        // In this mode even a reader may create files beside the database. The
                        // connection that makes it is closed first, and as the last one it clears
                        // its log away, so whatever is new afterwards came from open.
                        runSql(path,
                               "PRAGMA journal_mode=WAL; CREATE TABLE photos(id INTEGER);"
                               "INSERT INTO photos VALUES(1);");
                    }}),
    [](const ::testing::TestParamInfo<ForeignFile>& param) {
        // GoogleTest accepts only letters, digits and underscores here, and each name must be
        // unique.
        return std::string(param.param.name);
    });

TEST(SqlitePrefsStoreOpen, AValueNotOfItsKindIsReadAsItsTextAndItsRowKept) {
    TempFolder folder;
    const std::string path = folder.file("prefs.db");
    // The table's CHECK looks at the kind alone, so these rows are allowed. 4294967296 is 2 to the
    // power of 32: cut down to 32 bits it would silently read as 0.
    runSql(path, std::string(kPublishedSchema) +
                     "; INSERT INTO prefs VALUES('AdTime', 'int', 'many');"
                     "INSERT INTO prefs VALUES('LunhuiTimes', 'int', 4294967296);"
                     "INSERT INTO prefs VALUES('coin', 'text', '12');");
    std::string error;
    auto store = SqlitePrefsStore::open(path, &error);
    ASSERT_NE(store, nullptr) << error;
    EXPECT_EQ(store->kindOf("AdTime"), PrefsKind::Text);
    EXPECT_EQ(store->getString("AdTime"), "many");
    EXPECT_EQ(store->getString("LunhuiTimes"), "4294967296");
    EXPECT_EQ(store->getInt("LunhuiTimes", 7), 7);  // not an int: the caller's default
    store->setString("coin", "13");
    ASSERT_TRUE(store->flush()) << store->lastError();
    // Flushing another key leaves this row as it was, still of kind 'int', although the store
    // reads it as text.
    EXPECT_EQ(queryText(path, "SELECT kind || ':' || value FROM prefs WHERE key = 'AdTime'"),
              "int:many");
}

TEST(SqlitePrefsStoreOpen, FolderInPlaceOfTheFileIsRefused) {
    TempFolder folder;
    std::string error;
    EXPECT_EQ(SqlitePrefsStore::open(folder.path().string(), &error), nullptr);
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
}

TEST(DefaultStorePath, FollowsXdgDataHomeOrHome) {
    struct Case {
        const char* dataHome;  // nullptr: unset
        const char* expected;
    };
    // An empty or relative value gives the same path as an unset one.
    const Case cases[] = {
        {"/data", "/data/slime-idle/prefs.db"},
        {nullptr, "/home/player/.local/share/slime-idle/prefs.db"},
        {"", "/home/player/.local/share/slime-idle/prefs.db"},
        {"relative/data", "/home/player/.local/share/slime-idle/prefs.db"},
    };
    const char* oldHome = std::getenv("HOME");
    const char* oldData = std::getenv("XDG_DATA_HOME");
    // Copied now, because the setenv calls below may make the pointers from getenv invalid.
    std::string savedHome = oldHome ? oldHome : "";
    // Optional, so that an unset variable differs from an empty one and is unset again at the end.
    std::optional<std::string> savedData;
    if (oldData) savedData = oldData;

    setenv("HOME", "/home/player", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataHome ? c.dataHome : "(unset)");
        if (c.dataHome) {
            setenv("XDG_DATA_HOME", c.dataHome, 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
        // An EXPECT, so that a mismatch still lets the loop finish and the environment be
        // restored.
        EXPECT_EQ(defaultStorePath(), c.expected);
    }

    setenv("HOME", savedHome.c_str(), 1);
    if (savedData) {
        setenv("XDG_DATA_HOME", savedData->c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}

}  // namespace
}  // namespace slime
