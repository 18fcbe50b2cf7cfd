/*
 * Gives the store's tests a look at a store file from outside the store: its raw bytes, the names
 * beside it, and its rows through separate SQLite connections. runSql and queryText open and close
 * their connection within the call, so none stays open between the steps of a test.
 */
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/store/SqlitePrefsStore.h"
#include "support/FileText.h"

// Another program's view of a store file, for the store's tests.
namespace slime {

// A test compares this with the text kept in the file, so even a changed space matters.
inline constexpr const char* kPublishedSchema =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK(kind IN "
    "('int','float','text')), value NOT NULL)";

inline void writeBytes(const std::string& path, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are written before the
    // caller goes on. Earlier content is dropped.
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename());
    return names;
}

// Runs `sql` on its own connection (another program's view of the file).
inline void runSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    // Copied before the message is freed. The connection is closed before the last ASSERT, which
    // returns on failure.
    std::string error = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << error;
}

// The first column of the first row of `sql`, as text.
inline std::optional<std::string> queryText(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    // Read-only, so a query cannot create a missing database.
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    std::optional<std::string> result;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        // The text belongs to the statement and must be copied before sqlite3_finalize. Without a
        // row the result stays empty.
        result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
}

inline std::unique_ptr<SqlitePrefsStore> openOrFail(const std::string& path) {
    std::string error;
    auto store = SqlitePrefsStore::open(path, &error);
    // ASSERT needs a void function, so callers have to check for null themselves before using the
    // store.
    EXPECT_NE(store, nullptr) << error;
    return store;
}

}  // namespace slime
