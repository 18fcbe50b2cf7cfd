#include "platform/store/SqlitePrefsStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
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
// Most the write-ahead log holds after a flush. Below it a flush stays in the log, which a crash
// of the game does not lose; past it the flush folds the log back into the file (two syncs).
constexpr std::uintmax_t kLogLimitBytes = 65536;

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

bool run(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// A committed write that leaves the table as it was: it goes through the log and the index,
// so a store whose -wal or -shm file cannot be written is found at start, not at the first
// flush an hour later.
bool trialWrite(sqlite3* db) {
    const bool written =
        run(db, "BEGIN IMMEDIATE") &&
        run(db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES('slime.trial', 'int', 0)") &&
        run(db, "DELETE FROM prefs WHERE key = 'slime.trial'") && run(db, "COMMIT");
    if (!written && !sqlite3_get_autocommit(db)) run(db, "ROLLBACK");
    return written;
}

// Folds the log back into the file and empties it. A failure here loses nothing: the flush
// is already committed in the log, and the next checkpoint tries again.
void checkpoint(sqlite3* db) {
    sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

// After a flush: the log is folded back only once it has grown past its limit, so a game that
// flushes every minute syncs the disk every few flushes instead of twice a flush.
void checkpointPastLimit(sqlite3* db, const std::string& path) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path + "-wal", ec);
    if (ec || size > kLogLimitBytes) checkpoint(db);
}

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return ".";
}

}  // namespace

SqlitePrefsStore::SqlitePrefsStore(std::string path, StoreLock lock, Connection connection,
                                   FileId id, std::map<std::string, PrefsValue> values)
    : WorkingCopyPrefsStore(std::move(values)),
      path_(std::move(path)),
      lock_(std::move(lock)),
      connection_(std::move(connection)),
      id_(id) {}

std::optional<SqlitePrefsStore::FileId> SqlitePrefsStore::identify(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return FileId{info.st_dev, info.st_ino};
}

std::optional<SqlitePrefsStore::Connection> SqlitePrefsStore::connect(const std::string& path,
                                                                      std::string& reason) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(sqliteFileUri(path).c_str(), &raw,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
    Connection connection{SqliteConnection(raw), nullptr};
    auto fail = [&](const std::string& what) {
        reason = what + " (" + (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)) + ")";
        return std::nullopt;
    };
    if (rc != SQLITE_OK) return fail("cannot be opened");
    if (sqlite3_db_readonly(raw, "main") == 1) {
        reason = "is read-only";
        return std::nullopt;
    }
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    if (!usesWriteAheadLog(raw)) return fail("cannot use write-ahead logging");
    // With the write-ahead log, NORMAL syncs at checkpoints only: a flush still survives a crash
    // of the game at any moment, and a power cut can lose the latest flushes but never
    // damages the file.
    const std::string sizeLimit = "PRAGMA journal_size_limit=" + std::to_string(kLogLimitBytes);
    if (!run(raw, "PRAGMA synchronous=NORMAL") || !run(raw, sizeLimit.c_str()) ||
        !run(raw, kCreateTable)) {
        return fail("cannot be set up");
    }
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v3(raw, kInsert, -1, SQLITE_PREPARE_PERSISTENT, &insert, nullptr) !=
        SQLITE_OK) {
        return fail("cannot be set up");
    }
    connection.insert.reset(insert);
    if (!trialWrite(raw)) return fail("cannot be written");
    checkpoint(raw);
    return connection;
}

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::open(const std::string& path,
                                                         std::string* error, OpenFailure* failure) {
    const std::string subject = "preferences store " + oneLineQuoted(path) + " ";
    if (failure) *failure = OpenFailure::Refused;
    auto fail = [&](const std::string& reason) {
        if (error) *error = subject + reason;
        return nullptr;
    };

    // Everything is checked through a read-only look first; only a file that is a store of
    // ours, or no store yet, is ever opened for writing.
    std::string reason;
    bool interrupted = false;
    std::optional<std::map<std::string, PrefsValue>> values =
        PrefsFileReader::read(path, reason, &interrupted);
    if (!values) return fail(reason + "; it was left unchanged");

    fs::path folder = fs::path(path).parent_path();
    std::error_code ec;
    if (!folder.empty() && !fs::exists(folder, ec)) fs::create_directories(folder, ec);
    if (ec) return fail("cannot be created: its folder cannot be made (" + ec.message() + ")");

    std::optional<StoreLock> lock;
    switch (StoreLock::take(path, lock, reason)) {
        case StoreLock::Outcome::Taken:
            break;
        case StoreLock::Outcome::InUse:
            if (failure) *failure = OpenFailure::InUse;
            return fail(reason + "; close it first (this copy left the store unchanged)");
        case StoreLock::Outcome::Failed:
            return fail(reason);
    }
    // Another copy may have written between the look and the lock: read what is there now.
    if (!interrupted) values = PrefsFileReader::read(path, reason, &interrupted);
    if (!values) return fail(reason + "; it was left unchanged");

    std::optional<Connection> connection = connect(path, reason);
    if (!connection) return fail(reason);
    const std::optional<FileId> id = identify(path);
    if (!id) return fail("cannot be examined after opening");
    std::unique_ptr<SqlitePrefsStore> store(new SqlitePrefsStore(
        path, std::move(*lock), std::move(*connection), *id, std::move(*values)));
    if (interrupted) {
        store->notice_ = subject + "had a write cut short; it was rolled back to the last save";
    }
    if (failure) *failure = OpenFailure::None;
    return store;
}

bool SqlitePrefsStore::writeChanges(std::span<const Change> changes, std::string& error) {
    bool recreated = false;
    if (!stillOurs(recreated, error)) return false;
    if (recreated) return writeAll(everyValue(), error);
    return changes.empty() || writeAll(changes, error);
}

bool SqlitePrefsStore::stillOurs(bool& recreated, std::string& error) {
    // Writing into a file that was deleted under the game would answer ok and keep nothing;
    // writing into one that replaced it would overwrite someone else's file.
    const std::optional<FileId> now = identify(path_);
    if (!now) {
        recreated = true;
        return recreate(error);
    }
    if (now->device != id_.device || now->inode != id_.inode) {
        error = "preferences store " + oneLineQuoted(path_) +
                " was replaced by another file while the game ran; the game does not write "
                "over it";
        return false;
    }
    return true;
}

bool SqlitePrefsStore::recreate(std::string& error) {
    const std::string subject = "preferences store " + oneLineQuoted(path_) + " ";
    std::string reason;
    connection_ = Connection{};
    lock_.reset();
    std::optional<StoreLock> lock;
    if (StoreLock::take(path_, lock, reason) != StoreLock::Outcome::Taken) {
        error = subject + "was deleted while the game ran and " + reason;
        return false;
    }
    std::optional<Connection> connection = connect(path_, reason);
    const std::optional<FileId> id = identify(path_);
    if (!connection || !id) {
        error = subject + "was deleted while the game ran and " + reason;
        return false;
    }
    lock_ = std::move(lock);
    connection_ = std::move(*connection);
    id_ = *id;
    return true;
}

bool SqlitePrefsStore::replaceAll(std::map<std::string, PrefsValue> values, std::string& error) {
    std::vector<Change> changes;
    changes.reserve(values.size());
    for (const auto& [key, value] : values) changes.push_back({key, value});
    bool recreated = false;
    if (!stillOurs(recreated, error) || !writeAll(changes, error, Others::Removed)) return false;
    adoptWritten(std::move(values));
    return true;
}

bool SqlitePrefsStore::writeAll(std::span<const Change> changes, std::string& error,
                                Others others) {
    if (!insertAll(connection_, path_, changes, error, others)) return false;
    checkpointPastLimit(connection_.db.get(), path_);
    if (backups_ && backups_->due()) backups_->afterFlush(everyValue());
    return true;
}

bool SqlitePrefsStore::insertAll(const Connection& connection, const std::string& path,
                                 std::span<const Change> changes, std::string& error,
                                 Others others) {
    sqlite3* db = connection.db.get();
    sqlite3_stmt* insert = connection.insert.get();
    if (db == nullptr || insert == nullptr) {
        error = "preferences store " + oneLineQuoted(path) + " is not open";
        return false;
    }
    auto fail = [&] {
        // The message first: reset and rollback replace it.
        error = "preferences store " + oneLineQuoted(path) + " cannot be written (" +
                sqlite3_errmsg(db) + ")";
        sqlite3_reset(insert);
        if (!sqlite3_get_autocommit(db)) run(db, "ROLLBACK");
        return false;
    };

    if (!run(db, "BEGIN IMMEDIATE")) return fail();
    if (others == Others::Removed && !run(db, "DELETE FROM prefs")) return fail();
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
    if (!run(db, "COMMIT")) return fail();
    return true;
}

bool SqlitePrefsStore::writeSnapshot(const std::string& path, std::span<const Change> values,
                                     std::string& error) {
    // A file nobody else sees until it is complete and renamed into place: no journal, and one
    // sync of the finished file instead of the store's log and checkpoints.
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(sqliteFileUri(path).c_str(), &raw,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
    Connection connection{SqliteConnection(raw), nullptr};
    sqlite3_stmt* insert = nullptr;
    if (rc != SQLITE_OK || !run(raw, "PRAGMA journal_mode=OFF") ||
        !run(raw, "PRAGMA synchronous=OFF") || !run(raw, kCreateTable) ||
        sqlite3_prepare_v2(raw, kInsert, -1, &insert, nullptr) != SQLITE_OK) {
        error = "preferences store " + oneLineQuoted(path) + " cannot be made (" +
                (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)) + ")";
        return false;
    }
    connection.insert.reset(insert);
    if (!insertAll(connection, path, values, error, Others::Kept)) return false;
    connection = Connection{};
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fdatasync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!synced) error = "preferences store " + oneLineQuoted(path) + " cannot be synced";
    return synced;
}

void SqlitePrefsStore::keepBackups(std::function<std::int64_t()> wallClock) {
    backups_.emplace(path_, std::move(wallClock));
}

std::string defaultStorePath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    fs::path base = dataHome && fs::path(dataHome).is_absolute()
                        ? fs::path(dataHome)
                        : fs::path(homeFolder()) / ".local" / "share";
    return (base / "slime-idle" / "prefs.db").string();
}

}  // namespace slime
