#include "platform/store/SqlitePrefsStore.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <utility>

#include "platform/store/PrefsFileReader.h"
#include "platform/store/SqliteUri.h"
#include "platform/text/OneLineText.h"

namespace slime {

namespace {

namespace fs = std::filesystem;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, "
    "kind TEXT NOT NULL CHECK(kind IN ('int','float','text')), value NOT NULL)";
constexpr const char* kInsert = "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)";
constexpr int kBusyTimeoutMs = 2000;

int bindValue(sqlite3_stmt* statement, const PrefsValue& value) {
    if (const int* number = std::get_if<int>(&value))
        return sqlite3_bind_int(statement, 3, *number);
    if (const float* real = std::get_if<float>(&value)) {
        return sqlite3_bind_double(statement, 3, *real);
    }
    const std::string& text = std::get<std::string>(value);
    return sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()),
                             SQLITE_TRANSIENT);
}

bool usesWriteAheadLog(sqlite3* db) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &raw, nullptr) != SQLITE_OK) {
        return false;
    }
    SqliteStatement statement(raw);
    if (sqlite3_step(raw) != SQLITE_ROW) return false;
    const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    return mode && std::string(mode) == "wal";
}

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return ".";
}

}  // namespace

SqlitePrefsStore::SqlitePrefsStore(std::string path, SqliteConnection db, SqliteStatement insert,
                                   std::map<std::string, PrefsValue> values)
    : WorkingCopyPrefsStore(std::move(values)),
      path_(std::move(path)),
      db_(std::move(db)),
      insert_(std::move(insert)) {}

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::open(const std::string& path,
                                                         std::string* error) {
    const std::string subject = "preferences store " + oneLineQuoted(path) + " ";
    auto fail = [&](const std::string& reason) {
        if (error) *error = subject + reason;
        return nullptr;
    };

    // Everything is checked through a read-only look first; only a file that is a store of
    // ours, or no store yet, is ever opened for writing.
    std::string reason;
    std::optional<std::map<std::string, PrefsValue>> values = PrefsFileReader::read(path, reason);
    if (!values) return fail(reason + "; it was left unchanged");

    fs::path folder = fs::path(path).parent_path();
    std::error_code ec;
    if (!folder.empty() && !fs::exists(folder, ec)) fs::create_directories(folder, ec);
    if (ec) return fail("cannot be created: its folder cannot be made (" + ec.message() + ")");

    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(sqliteFileUri(path).c_str(), &raw,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
    SqliteConnection db(raw);
    if (rc != SQLITE_OK) {
        return fail(std::string("cannot be opened (") +
                    (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)) + ")");
    }
    if (sqlite3_db_readonly(raw, "main") == 1) return fail("is read-only");
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    if (!usesWriteAheadLog(raw)) {
        return fail(std::string("cannot use write-ahead logging (") + sqlite3_errmsg(raw) + ")");
    }
    // With the write-ahead log, NORMAL syncs at checkpoints only: a flush still survives a crash
    // of the game at any moment, and a power cut can lose the latest flushes but never
    // damages the file.
    if (sqlite3_exec(raw, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(raw, kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK) {
        return fail(std::string("cannot be set up (") + sqlite3_errmsg(raw) + ")");
    }
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v3(raw, kInsert, -1, SQLITE_PREPARE_PERSISTENT, &insert, nullptr) !=
        SQLITE_OK) {
        return fail(std::string("cannot be set up (") + sqlite3_errmsg(raw) + ")");
    }
    return std::unique_ptr<SqlitePrefsStore>(
        new SqlitePrefsStore(path, std::move(db), SqliteStatement(insert), std::move(*values)));
}

bool SqlitePrefsStore::writeChanges(std::span<const Change> changes, std::string& error) {
    if (changes.empty()) return true;
    sqlite3* db = db_.get();
    sqlite3_stmt* insert = insert_.get();
    auto fail = [&] {
        // The message first: reset and rollback replace it.
        error = "preferences store " + oneLineQuoted(path_) + " cannot be written (" +
                sqlite3_errmsg(db) + ")";
        sqlite3_reset(insert);
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    };

    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return fail();
    for (const Change& change : changes) {
        sqlite3_reset(insert);
        bool bound =
            sqlite3_bind_text(insert, 1, change.key.data(), static_cast<int>(change.key.size()),
                              SQLITE_TRANSIENT) == SQLITE_OK &&
            sqlite3_bind_text(insert, 2, prefsKindName(kindOfValue(change.value)), -1,
                              SQLITE_STATIC) == SQLITE_OK &&
            bindValue(insert, change.value) == SQLITE_OK;
        if (!bound || sqlite3_step(insert) != SQLITE_DONE) return fail();
    }
    sqlite3_reset(insert);
    sqlite3_clear_bindings(insert);
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return fail();
    return true;
}

std::string defaultStorePath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    fs::path base = dataHome && fs::path(dataHome).is_absolute()
                        ? fs::path(dataHome)
                        : fs::path(homeFolder()) / ".local" / "share";
    return (base / "slime-idle" / "prefs.db").string();
}

}  // namespace slime
