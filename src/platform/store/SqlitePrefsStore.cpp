#include "platform/store/SqlitePrefsStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/files/ReplaceThrough.h"
#include "platform/store/PrefsFileReader.h"
#include "platform/store/SqliteUri.h"
#include "platform/text/OneLineText.h"
#include "platform/time/DateTime.h"

namespace slime {

namespace {

namespace fs = std::filesystem;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, "
    "kind TEXT NOT NULL CHECK(kind IN ('int','float','text')), value NOT NULL)";
constexpr const char* kInsert = "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)";
constexpr const char* kRemove = "DELETE FROM prefs WHERE key = ?1";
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

bool diskFull(sqlite3* db) {
    // A full disk under the index shows as an I/O error; the system's error tells it apart.
    const int system = sqlite3_system_errno(db);
    return (sqlite3_extended_errcode(db) & 0xff) == SQLITE_FULL || system == ENOSPC ||
           system == EDQUOT;
}

// The file of the store (itself, its log or its index) that cannot be opened for writing, for
// a message that names it; empty when each of them can.
std::string unwritableFile(const std::string& path) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string file = path + suffix;
        const int fd = ::open(file.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
        } else if (errno != ENOENT) {
            return "; " + oneLineQuoted(file) + " cannot be written (" + std::strerror(errno) + ")";
        }
    }
    return "";
}

// A committed write that leaves the table as it was: it goes through the log and the index,
// so a store whose -wal or -shm file cannot be written is found at start, not at the first
// flush an hour later. On failure, the error as SQLite gave it (the rollback replaces it).
std::optional<std::string> trialWrite(sqlite3* db, bool& full) {
    const bool written =
        run(db, "BEGIN IMMEDIATE") &&
        run(db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES('slime.trial', 'int', 0)") &&
        run(db, "DELETE FROM prefs WHERE key = 'slime.trial'") && run(db, "COMMIT");
    if (written) return std::nullopt;
    std::string error = sqliteErrorText(db);
    full = diskFull(db);
    if (!sqlite3_get_autocommit(db)) run(db, "ROLLBACK");
    return error;
}

// The folder of a store that is to be made; the player may have deleted it with the store.
bool makeFolder(const std::string& path, std::string& reason) {
    const fs::path folder = fs::path(path).parent_path();
    std::error_code ec;
    if (!folder.empty() && !fs::exists(folder, ec)) fs::create_directories(folder, ec);
    if (ec) reason = "cannot be created: its folder cannot be made (" + ec.message() + ")";
    return !ec;
}

// Folds the log back into the file and empties it. A failure here loses nothing: the flush
// is already committed in the log, and the next checkpoint tries again.
void checkpoint(sqlite3* db) {
    sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

// After a flush: the log is folded back only once it has grown past its limit, so a game that
// flushes every minute syncs the disk every few flushes instead of twice a flush.
void checkpointPastLimit(sqlite3* db, const std::string& path) {
    struct stat log {};
    const std::string name = path + "-wal";
    if (::lstat(name.c_str(), &log) != 0 ||
        static_cast<std::uintmax_t>(log.st_size) > kLogLimitBytes) {
        checkpoint(db);
    }
}

std::vector<PrefsEntry> changesOf(const std::map<std::string, PrefsValue>& values) {
    std::vector<PrefsEntry> changes;
    changes.reserve(values.size());
    for (const auto& [key, value] : values) changes.push_back({key, value});
    return changes;
}

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return ".";
}

}  // namespace

SqlitePrefsStore::SqlitePrefsStore(std::string path, StoreLock lock, Connection connection,
                                   FileIdentity id, std::map<std::string, PrefsValue> values)
    : WorkingCopyPrefsStore(std::move(values)),
      path_(std::move(path)),
      lock_(std::move(lock)),
      connection_(std::move(connection)),
      id_(id) {}

SqlitePrefsStore::~SqlitePrefsStore() { letGo(); }

std::optional<SqlitePrefsStore::Connection> SqlitePrefsStore::connect(const std::string& path,
                                                                      const FileIdentity& file,
                                                                      std::string& reason,
                                                                      bool& full) {
    // Before the log can hold anything: whose log it is.
    if (!StoreLogOwner::record(path, file, reason, full)) {
        reason = full ? "cannot be written: the disk is full" : "cannot be written: " + reason;
        return std::nullopt;
    }
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(
        sqliteFileUriInRealFolder(path).c_str(), &raw,
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW,
        nullptr);
    Connection connection{SqliteConnection(raw), nullptr, nullptr};
    full = false;
    auto failWith = [&](const std::string& what, const std::string& sqliteError) {
        reason = full ? "cannot be written: the disk is full"
                      : what + " (" + sqliteError + ")" + unwritableFile(path);
        return std::nullopt;
    };
    auto fail = [&](const std::string& what) {
        full = raw && diskFull(raw);
        return failWith(what, sqliteErrorText(raw, rc));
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
    sqlite3_stmt* remove = nullptr;
    const bool prepared = sqlite3_prepare_v3(raw, kInsert, -1, SQLITE_PREPARE_PERSISTENT, &insert,
                                             nullptr) == SQLITE_OK &&
                          sqlite3_prepare_v3(raw, kRemove, -1, SQLITE_PREPARE_PERSISTENT, &remove,
                                             nullptr) == SQLITE_OK;
    connection.insert.reset(insert);
    connection.remove.reset(remove);
    if (!prepared) return fail("cannot be set up");
    if (auto error = trialWrite(raw, full)) return failWith("cannot be written", *error);
    checkpoint(raw);
    return connection;
}

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::open(const std::string& path,
                                                         std::string* error, OpenFailure* failure) {
    const std::string subject = "preferences store " + oneLineQuoted(path) + " ";
    auto fail = [&](const std::string& reason, OpenFailure why) {
        if (error) *error = subject + reason;
        if (failure) *failure = why;
        return nullptr;
    };

    // The lock first: a copy of the game that is closing holds it until its log is folded back,
    // so a start that races it is told the store is in use, and nothing changes the file
    // between the look below and the writes.
    std::string reason;
    // Not even the lock opens what is not a file (a folder, a symbolic link): the look says why.
    std::error_code ec;
    const fs::file_type type = fs::symlink_status(path, ec).type();
    if (type != fs::file_type::not_found && type != fs::file_type::regular) {
        PrefsFileReader::read(path, reason);
        return fail(reason + "; it was left unchanged", OpenFailure::Refused);
    }
    if (!makeFolder(path, reason)) return fail(reason, OpenFailure::Unwritable);
    std::optional<StoreLock> lock;
    switch (StoreLock::take(path, lock, reason)) {
        case StoreLock::Outcome::Taken:
            break;
        case StoreLock::Outcome::InUse:
            return fail(reason + "; close it first (this copy left the store unchanged)",
                        OpenFailure::InUse);
        case StoreLock::Outcome::Failed:
            return fail(reason, OpenFailure::Unwritable);
    }

    // Before anything reads the file: a log that is not its own must not be replayed into it.
    std::string notice;
    if (const OpenFailure why = settleLog(path, notice, reason); why != OpenFailure::None) {
        // The lock made the file: a game still on the deleted one would take it for a
        // replacement and stop writing.
        if (type == fs::file_type::not_found) ::unlink(path.c_str());
        return fail(reason, why);
    }
    const auto tell = [&](const std::string& line) {
        notice += (notice.empty() ? "" : "; ") + line;
    };

    // Everything is checked through a read-only look first; only a file that is a store of
    // ours, or no store yet, is ever opened for writing.
    PrefsFileReader::Findings findings;
    std::optional<std::map<std::string, PrefsValue>> values =
        PrefsFileReader::read(path, reason, &findings);
    if (!values) return fail(reason + "; it was left unchanged", OpenFailure::Refused);
    if (findings.damaged) {
        const std::optional<std::string> kept = rebuild(path, *values, lock, reason);
        if (!kept) {
            return fail("fails SQLite's integrity check and " + reason + "; it was left unchanged",
                        OpenFailure::Unwritable);
        }
        tell(subject + "failed SQLite's integrity check; it was kept byte for byte as " +
             oneLineQuoted(*kept) + " and written anew with what could be read from it");
    } else if (findings.interrupted) {
        tell(subject + "had a write cut short; it was rolled back to the last save");
    }

    const std::optional<FileIdentity> id = FileIdentity::of(path);
    if (!id) return fail("cannot be examined after opening", OpenFailure::Unwritable);
    bool full = false;
    std::optional<Connection> connection = connect(path, *id, reason, full);
    if (!connection && !full) return fail(reason, OpenFailure::Unwritable);
    std::unique_ptr<SqlitePrefsStore> store(new SqlitePrefsStore(
        path, std::move(*lock), connection ? std::move(*connection) : Connection{}, *id,
        std::move(*values)));
    if (!connection) {
        // As a full disk during play: the game goes on with what it read, and its flushes keep
        // trying (the banner shows meanwhile).
        store->noteUnwritten(subject + reason);
        tell(subject + reason + "; the game goes on and keeps trying");
    }
    store->notice_ = notice;
    if (failure) *failure = OpenFailure::None;
    return store;
}

SqlitePrefsStore::OpenFailure SqlitePrefsStore::settleLog(const std::string& path,
                                                          std::string& notice,
                                                          std::string& reason) {
    const std::optional<FileIdentity> file = FileIdentity::of(path);
    if (!file) return OpenFailure::None;
    switch (StoreLogOwner::examine(path, *file)) {
        case StoreLogOwner::Log::None:
        case StoreLogOwner::Log::Ours:
        case StoreLogOwner::Log::Unrecorded:
            return OpenFailure::None;
        case StoreLogOwner::Log::ForeignInUse:
            reason =
                "is in use by another copy of the game, which still runs on the file that had "
                "this name before; close it first (this copy left the store unchanged)";
            return OpenFailure::InUse;
        case StoreLogOwner::Log::Foreign:
            break;
    }
    const std::string subject = "preferences store " + oneLineQuoted(path) + " ";
    const std::optional<std::string> kept =
        StoreBackups::keepLog(path, localNowReal().seconds, reason);
    if (!kept || !StoreLogOwner::dropForeign(path)) {
        reason = "has the log of the file that had its name before, which " +
                 (kept ? "cannot be removed" : reason) + "; it was left unchanged";
        return OpenFailure::Unwritable;
    }
    notice = subject +
             "had the log of the file that had its name before it was replaced; "
             "the log was kept byte for byte as " +
             oneLineQuoted(*kept) + " and not replayed";
    return OpenFailure::None;
}

std::optional<std::string> SqlitePrefsStore::rebuild(
    const std::string& path, const std::map<std::string, PrefsValue>& values,
    std::optional<StoreLock>& lock, std::string& reason) {
    // The damaged file is kept as it is, and a new one with what was read from it takes its
    // place, locked before it has the name: no write ever goes into the damaged file.
    std::optional<std::string> kept =
        StoreBackups::keepUnreadable(path, localNowReal().seconds, reason);
    if (!kept) return std::nullopt;
    std::optional<StoreLock> freshLock;
    const bool made = replaceThrough(
        path,
        [&](int fd, std::string& why) {
            if (!writeSnapshot(fd, changesOf(values), why) ||
                StoreLock::take(fd, freshLock, why) != StoreLock::Outcome::Taken) {
                return false;
            }
            // Its log, index and journal belong to the damaged file: SQLite would replay them
            // into the new one.
            std::error_code ec;
            for (const char* suffix : {"-wal", "-shm", "-journal"}) fs::remove(path + suffix, ec);
            return true;
        },
        reason);
    if (!made) {
        reason = "cannot be replaced (" + reason + ")";
        return std::nullopt;
    }
    lock = std::move(freshLock);
    return kept;
}

bool SqlitePrefsStore::writeChanges(std::span<const Change> changes,
                                    std::span<const std::string> removed, std::string& error) {
    if (!ready(error)) return false;
    if (wholeWriteDue_) {
        // A file made anew holds none of the removed keys.
        if (!writeAll(everyValue(), {}, error)) return false;
        wholeWriteDue_ = false;
        return true;
    }
    return (changes.empty() && removed.empty()) || writeAll(changes, removed, error);
}

bool SqlitePrefsStore::ready(std::string& error) {
    return stillOurs(error) && (connection_.db || connectNow(error));
}

bool SqlitePrefsStore::stillOurs(std::string& error) {
    // Writing into a file that was deleted under the game would answer ok and keep nothing;
    // writing into one that replaced it would overwrite someone else's file.
    const std::optional<FileIdentity> now = FileIdentity::of(path_);
    if (!now) return recreate(error);
    if (*now != id_) {
        letGo();
        error = "preferences store " + oneLineQuoted(path_) +
                " was replaced by another file while the game ran; the game does not write "
                "over it";
        return false;
    }
    return true;
}

bool SqlitePrefsStore::connectNow(std::string& error) {
    std::string reason;
    bool full = false;
    std::optional<Connection> connection = connect(path_, id_, reason, full);
    if (!connection) {
        error = "preferences store " + oneLineQuoted(path_) + " " + reason;
        return false;
    }
    connection_ = std::move(*connection);
    return true;
}

void SqlitePrefsStore::letGo() {
    // SQLite keeps the log of a file moved or deleted under it where it is, and whatever
    // file has the name next would have it replayed into it: folded back into our own file
    // first, the log is empty.
    if (connection_.db) checkpoint(connection_.db.get());
    connection_ = Connection{};
}

bool SqlitePrefsStore::recreate(std::string& error) {
    const std::string subject = "preferences store " + oneLineQuoted(path_) + " ";
    letGo();
    lock_.reset();
    wholeWriteDue_ = true;
    std::string reason;
    std::optional<StoreLock> lock;
    const bool taken = makeFolder(path_, reason) &&
                       StoreLock::take(path_, lock, reason) == StoreLock::Outcome::Taken;
    const std::optional<FileIdentity> id = taken ? FileIdentity::of(path_) : std::nullopt;
    if (!id) {
        error = subject + "was deleted while the game ran and " +
                (taken ? "cannot be examined after making it anew" : reason);
        return false;
    }
    lock_ = std::move(lock);
    id_ = *id;
    return true;
}

bool SqlitePrefsStore::replaceAll(std::map<std::string, PrefsValue> values, std::string& error) {
    if (!ready(error) || !writeAll(changesOf(values), {}, error, Others::Removed)) return false;
    wholeWriteDue_ = false;
    adoptWritten(std::move(values));
    return true;
}

bool SqlitePrefsStore::writeAll(std::span<const Change> changes,
                                std::span<const std::string> removed, std::string& error,
                                Others others) {
    if (!insertAll(connection_, path_, changes, removed, error, others)) return false;
    checkpointPastLimit(connection_.db.get(), path_);
    if (backups_ && backups_->due()) backups_->afterFlush(everyValue());
    return true;
}

bool SqlitePrefsStore::insertAll(const Connection& connection, const std::string& path,
                                 std::span<const Change> changes,
                                 std::span<const std::string> removed, std::string& error,
                                 Others others) {
    sqlite3* db = connection.db.get();
    sqlite3_stmt* insert = connection.insert.get();
    sqlite3_stmt* remove = connection.remove.get();
    if (db == nullptr || insert == nullptr || (remove == nullptr && !removed.empty())) {
        error = "preferences store " + oneLineQuoted(path) + " is not open";
        return false;
    }
    auto fail = [&] {
        // The message first: reset and rollback replace it.
        error = "preferences store " + oneLineQuoted(path) + " cannot be written (" +
                sqliteErrorText(db) + ")";
        sqlite3_reset(insert);
        if (remove != nullptr) sqlite3_reset(remove);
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
    for (const std::string& key : removed) {
        sqlite3_reset(remove);
        if (sqlite3_bind_text(remove, 1, key.data(), static_cast<int>(key.size()),
                              SQLITE_TRANSIENT) != SQLITE_OK ||
            sqlite3_step(remove) != SQLITE_DONE) {
            return fail();
        }
    }
    if (remove != nullptr) {
        sqlite3_reset(remove);
        sqlite3_clear_bindings(remove);
    }
    if (!run(db, "COMMIT")) return fail();
    return true;
}

bool SqlitePrefsStore::writeSnapshot(int fd, std::span<const Change> values, std::string& error) {
    // Made in memory and written out whole by the caller's descriptor: SQLite never opens a
    // path of its own for it, so it follows no link and makes no journal beside it.
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE, nullptr);
    Connection connection{SqliteConnection(raw), nullptr, nullptr};
    sqlite3_stmt* insert = nullptr;
    if (rc != SQLITE_OK || !run(raw, kCreateTable) ||
        sqlite3_prepare_v2(raw, kInsert, -1, &insert, nullptr) != SQLITE_OK) {
        error = "a store file cannot be made (" + sqliteErrorText(raw, rc) + ")";
        return false;
    }
    connection.insert.reset(insert);
    if (!insertAll(connection, "a store file", values, {}, error, Others::Kept)) return false;
    sqlite3_int64 size = 0;
    std::unique_ptr<unsigned char, decltype(&sqlite3_free)> image(
        sqlite3_serialize(raw, "main", &size, 0), &sqlite3_free);
    if (!image) {
        error = "a store file cannot be made (out of memory)";
        return false;
    }
    if (writeAllBytes(
            fd, {reinterpret_cast<const char*>(image.get()), static_cast<std::size_t>(size)})) {
        return true;
    }
    error = std::string("a store file cannot be written (") + std::strerror(errno) + ")";
    return false;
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
