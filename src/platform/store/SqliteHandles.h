#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>

#include "platform/text/OneLineText.h"

namespace slime {

struct SqliteConnectionCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};

struct SqliteStatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

// Owning handles, so every early return closes what it opened.
using SqliteConnection = std::unique_ptr<sqlite3, SqliteConnectionCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteStatementFinalizer>;

// The connection's last error (or `rc`'s text without one), quoted: SQLite's messages may
// carry text from the file, a table definition with line breaks and escape codes included.
inline std::string sqliteErrorText(sqlite3* db, int rc = SQLITE_ERROR) {
    return oneLineQuoted(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
}

}  // namespace slime
