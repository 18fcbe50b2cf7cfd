#include "platform/store/PrefsFileReader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>

#include "platform/files/FirstBytes.h"
#include "platform/store/SqliteHandles.h"
#include "platform/store/SqliteUri.h"
#include "platform/text/OneLineText.h"

namespace slime {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kHeaderSize = 100;
constexpr char kMagic[] = "SQLite format 3";  // the first 16 bytes, with the final NUL
constexpr int kBusyTimeoutMs = 2000;

enum class FileStart { Absent, Empty, Database, Failed };

constexpr std::array<const char*, 3> kCompanions{"-wal", "-shm", "-journal"};

std::uint32_t bigEndian32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

// The header fields SQLite relies on before it reads a page. A file that breaks one is
// refused here: SQLite itself would take it, write part of a change into it and then fail.
bool soundHeader(const std::string& header) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(header[at]); };
    const unsigned field = byte(16) << 8 | byte(17);
    const unsigned pageSize = field == 1 ? 65536 : field;
    const bool pageSizeValid =
        pageSize >= 512 && pageSize <= 65536 && (pageSize & (pageSize - 1)) == 0;
    const auto version = [](unsigned v) { return v == 1 || v == 2; };
    return pageSizeValid && version(byte(18)) && version(byte(19)) && pageSize - byte(20) >= 480 &&
           byte(21) == 64 && byte(22) == 32 && byte(23) == 32 && bigEndian32(header, 44) <= 4 &&
           bigEndian32(header, 56) <= 3;
}

// Looks at the first bytes only: SQLite itself never sees a file that is not a database.
FileStart examineStart(const std::string& path, std::string& reason) {
    std::error_code ec;
    fs::file_status status = fs::symlink_status(path, ec);
    if (status.type() == fs::file_type::not_found) return FileStart::Absent;
    if (ec) {
        reason = "cannot be examined (" + ec.message() + ")";
        return FileStart::Failed;
    }
    if (status.type() == fs::file_type::symlink) {
        reason = "is a symbolic link; the game does not follow it";
        return FileStart::Failed;
    }
    if (status.type() != fs::file_type::regular) {
        reason = "is not a regular file";
        return FileStart::Failed;
    }
    for (const char* suffix : kCompanions) {
        if (fs::symlink_status(path + suffix, ec).type() == fs::file_type::symlink) {
            reason = "has a symbolic link " + oneLineQuoted(path + suffix) +
                     " beside it; the game does not follow it";
            return FileStart::Failed;
        }
    }
    const std::optional<std::string> header = firstBytes(path, kHeaderSize);
    if (!header) {
        reason = std::string("cannot be read (") + std::strerror(errno) + ")";
        return FileStart::Failed;
    }
    if (header->empty()) return FileStart::Empty;
    if (header->size() < kHeaderSize ||
        header->compare(0, sizeof kMagic, kMagic, sizeof kMagic) != 0) {
        reason = "is not a SQLite database";
        return FileStart::Failed;
    }
    if (!soundHeader(*header)) {
        reason = "has a damaged header";
        return FileStart::Failed;
    }
    return FileStart::Database;
}

// Read-only; when no log is pending the file is opened as immutable, which keeps SQLite
// from creating -wal and -shm files next to a file that may be someone else's.
std::string readOnlyUri(const std::string& path) {
    std::error_code ec;
    const bool logged = fs::symlink_status(path + "-wal", ec).type() == fs::file_type::regular;
    return sqliteFileUriInRealFolder(path) + (logged ? "?mode=ro" : "?mode=ro&immutable=1");
}

// A rollback journal left by a write that was cut short (a kill during the very first start).
// A read-only connection cannot roll it back, so the look goes through a copy instead.
bool hasHotJournal(const std::string& path) {
    static constexpr unsigned char kJournalMagic[] = {0xd9, 0xd5, 0x05, 0xf9,
                                                      0x20, 0xa1, 0x63, 0xd7};
    const std::optional<std::string> start = firstBytes(path + "-journal", sizeof kJournalMagic);
    return start && start->size() == sizeof kJournalMagic &&
           std::memcmp(start->data(), kJournalMagic, sizeof kJournalMagic) == 0;
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text,
                              static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

class Reading {
public:
    Reading(sqlite3* db, std::string& reason) : db_(db), reason_(reason) {}

    // Runs `sql` and calls onRow for each row until it returns false. False when it stopped
    // so (onRow has set the reason) or on a failure.
    template <typename OnRow>
    bool each(const char* sql, OnRow onRow) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &raw, nullptr) != SQLITE_OK) return failed();
        SqliteStatement statement(raw);
        int rc;
        while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
            if (!onRow(raw)) return false;
        }
        return rc == SQLITE_DONE || failed();
    }

    bool failed() {
        reason_ = "cannot be read (" + sqliteErrorText(db_) + ")";
        return false;
    }

private:
    sqlite3* db_;
    std::string& reason_;
};

struct Column {
    const char* name;
    const char* type;
    bool primaryKey;
};

constexpr std::array<Column, 3> kColumns{
    {{"key", "TEXT", true}, {"kind", "TEXT", false}, {"value", "", false}}};

bool sameText(const std::string& a, const char* b) {
    return a.size() == std::strlen(b) && std::equal(a.begin(), a.end(), b, [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

// Whether the prefs table has the published columns; nothing when it cannot be read.
std::optional<bool> hasStoreShape(Reading& reading) {
    std::size_t index = 0;
    bool shaped = true;
    bool listed = reading.each("PRAGMA table_info(prefs)", [&](sqlite3_stmt* row) {
        // Columns of table_info: cid, name, type, notnull, dflt_value, pk.
        shaped = shaped && index < kColumns.size() &&
                 sameText(columnText(row, 1), kColumns[index].name) &&
                 sameText(columnText(row, 2), kColumns[index].type) &&
                 (sqlite3_column_int(row, 5) != 0) == kColumns[index].primaryKey &&
                 (kColumns[index].primaryKey || sqlite3_column_int(row, 3) != 0);
        ++index;
        return true;
    });
    if (!listed) return std::nullopt;
    return shaped && index == kColumns.size();
}

std::optional<PrefsValue> valueOfKind(sqlite3_stmt* row, const std::string& kind) {
    int type = sqlite3_column_type(row, 2);
    if (kind == "int" && type == SQLITE_INTEGER) {
        sqlite3_int64 value = sqlite3_column_int64(row, 2);
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return PrefsValue(static_cast<int>(value));
    }
    if (kind == "float" && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
        double value = sqlite3_column_double(row, 2);
        if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) {
            return std::nullopt;
        }
        return PrefsValue(static_cast<float>(value));
    }
    if (kind == "text" && type == SQLITE_TEXT) return PrefsValue(columnText(row, 2));
    return std::nullopt;
}

std::optional<std::map<std::string, PrefsValue>> readDatabase(const std::string& uri, int flags,
                                                              std::string& reason, bool& damaged) {
    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(uri.c_str(), &raw, flags | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW, nullptr);
    SqliteConnection db(raw);
    Reading reading(raw, reason);
    if (rc != SQLITE_OK) {
        reading.failed();
        return std::nullopt;
    }
    // A game that is closing folds its log back under a lock: wait for it as a writer would.
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);

    bool prefsTable = false;
    std::string foreign;  // the first object that is not the game's
    bool listed = reading.each("SELECT type, name FROM sqlite_master", [&](sqlite3_stmt* row) {
        const std::string type = columnText(row, 0);
        const std::string name = columnText(row, 1);
        const bool isPrefs = type == "table" && name == "prefs";
        prefsTable = prefsTable || isPrefs;
        // A trigger or a view could delete rows or refuse writes behind the game's back.
        if (!isPrefs && !(type == "index" && name == "sqlite_autoindex_prefs_1") &&
            foreign.empty()) {
            foreign = type + " " + oneLineQuoted(name);
        }
        return true;
    });
    if (!listed) return std::nullopt;
    if (!prefsTable) {
        if (foreign.empty()) return std::map<std::string, PrefsValue>{};
        reason = "is a database of another program (it has no prefs table)";
        return std::nullopt;
    }
    if (!foreign.empty()) {
        reason = "has a " + foreign + " that is not the game's";
        return std::nullopt;
    }

    std::optional<bool> shaped = hasStoreShape(reading);
    if (!shaped) return std::nullopt;
    if (!*shaped) {
        reason = "has a prefs table of another shape";
        return std::nullopt;
    }

    std::map<std::string, PrefsValue> values;
    bool loaded = reading.each("SELECT key, kind, value FROM prefs", [&](sqlite3_stmt* row) {
        if (sqlite3_column_type(row, 0) != SQLITE_TEXT) {
            reason = "has a row without a text key";
            return false;
        }
        std::string key = columnText(row, 0);
        std::string kind = columnText(row, 1);
        // A value that does not fit its kind (an int beyond 32 bits, text under "int") is
        // handed on as its text: whoever reads the key sees the wrong kind and falls back,
        // and the row stays as it is until the key is written again.
        std::optional<PrefsValue> value = valueOfKind(row, kind);
        values.emplace(std::move(key), value ? std::move(*value) : PrefsValue(columnText(row, 2)));
        return true;
    });
    if (!loaded) return std::nullopt;
    // Read all the same: a damage elsewhere in the file does not make these rows wrong.
    std::string verdict;
    if (!reading.each("PRAGMA integrity_check(1)", [&](sqlite3_stmt* row) {
            verdict = columnText(row, 0);
            return true;
        })) {
        return std::nullopt;
    }
    damaged = verdict != "ok";
    return values;
}

// Copies the file and its journal aside and reads the copy, where SQLite may roll the journal
// back: the file itself is untouched until it is known to be a store of ours.
std::optional<std::map<std::string, PrefsValue>> readThroughCopy(const std::string& path,
                                                                 std::string& reason,
                                                                 bool& damaged) {
    std::string pattern = (fs::temp_directory_path() / "slime-store-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        reason = std::string("has an interrupted write that cannot be examined (") +
                 std::strerror(errno) + ")";
        return std::nullopt;
    }
    const fs::path folder = pattern;
    const std::string copy = (folder / "prefs.db").string();
    std::error_code ec;
    fs::copy_file(path, copy, ec);
    if (!ec) fs::copy_file(path + "-journal", copy + "-journal", ec);
    std::optional<std::map<std::string, PrefsValue>> values;
    if (ec) {
        reason = "has an interrupted write that cannot be examined (" + ec.message() + ")";
    } else {
        values =
            readDatabase(sqliteFileUriInRealFolder(copy), SQLITE_OPEN_READWRITE, reason, damaged);
    }
    fs::remove_all(folder, ec);
    return values;
}

}  // namespace

std::optional<std::map<std::string, PrefsValue>> PrefsFileReader::read(const std::string& path,
                                                                       std::string& reason,
                                                                       Findings* findings) {
    Findings found;
    std::optional<std::map<std::string, PrefsValue>> values;
    switch (examineStart(path, reason)) {
        case FileStart::Absent:
        case FileStart::Empty:
            values.emplace();
            break;
        case FileStart::Database:
            found.interrupted = hasHotJournal(path);
            values = found.interrupted ? readThroughCopy(path, reason, found.damaged)
                                       : readDatabase(readOnlyUri(path), SQLITE_OPEN_READONLY,
                                                      reason, found.damaged);
            break;
        case FileStart::Failed:
            break;
    }
    if (findings) *findings = found;
    return values;
}

}  // namespace slime
