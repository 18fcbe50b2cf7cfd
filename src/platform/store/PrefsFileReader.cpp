#include "platform/store/PrefsFileReader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

#include "platform/store/SqliteHandles.h"
#include "platform/store/SqliteUri.h"
#include "platform/text/OneLineText.h"

namespace slime {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kHeaderSize = 100;
constexpr char kMagic[] = "SQLite format 3";  // the first 16 bytes, with the final NUL

enum class FileStart { Absent, Empty, Database, Failed };

// Looks at the first bytes only: SQLite itself never sees a file that is not a database.
FileStart examineStart(const std::string& path, std::string& reason) {
    std::error_code ec;
    fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) return FileStart::Absent;
    if (ec) {
        reason = "cannot be examined (" + ec.message() + ")";
        return FileStart::Failed;
    }
    if (status.type() != fs::file_type::regular) {
        reason = "is not a regular file";
        return FileStart::Failed;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reason = std::string("cannot be read (") + std::strerror(errno) + ")";
        return FileStart::Failed;
    }
    std::array<char, kHeaderSize> header{};
    in.read(header.data(), header.size());
    std::streamsize count = in.gcount();
    if (count == 0) return FileStart::Empty;
    if (count < static_cast<std::streamsize>(kHeaderSize) ||
        std::memcmp(header.data(), kMagic, sizeof kMagic) != 0) {
        reason = "is not a SQLite database";
        return FileStart::Failed;
    }
    return FileStart::Database;
}

// Read-only; when no log is pending the file is opened as immutable, which keeps SQLite
// from creating -wal and -shm files next to a file that may be someone else's.
std::string readOnlyUri(const std::string& path) {
    std::error_code ec;
    return sqliteFileUri(path) +
           (fs::exists(path + "-wal", ec) ? "?mode=ro" : "?mode=ro&immutable=1");
}

// A rollback journal left by a write that was cut short (a kill during the very first start).
// A read-only connection cannot roll it back, so the look goes through a copy instead.
bool hasHotJournal(const std::string& path) {
    static constexpr unsigned char kJournalMagic[] = {0xd9, 0xd5, 0x05, 0xf9,
                                                      0x20, 0xa1, 0x63, 0xd7};
    std::ifstream in(path + "-journal", std::ios::binary);
    std::array<unsigned char, sizeof kJournalMagic> start{};
    in.read(reinterpret_cast<char*>(start.data()), start.size());
    return in.gcount() == static_cast<std::streamsize>(start.size()) &&
           std::memcmp(start.data(), kJournalMagic, sizeof kJournalMagic) == 0;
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
        reason_ = std::string("cannot be read (") + sqlite3_errmsg(db_) + ")";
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
                                                              std::string& reason) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(uri.c_str(), &raw, flags | SQLITE_OPEN_URI, nullptr);
    SqliteConnection db(raw);
    Reading reading(raw, reason);
    if (rc != SQLITE_OK) {
        reading.failed();
        return std::nullopt;
    }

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
    return values;
}

// Copies the file and its journal aside and reads the copy, where SQLite may roll the journal
// back: the file itself is untouched until it is known to be a store of ours.
std::optional<std::map<std::string, PrefsValue>> readThroughCopy(const std::string& path,
                                                                 std::string& reason) {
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
        values = readDatabase(sqliteFileUri(copy), SQLITE_OPEN_READWRITE, reason);
    }
    fs::remove_all(folder, ec);
    return values;
}

}  // namespace

std::optional<std::map<std::string, PrefsValue>> PrefsFileReader::read(const std::string& path,
                                                                       std::string& reason,
                                                                       bool* interrupted) {
    if (interrupted) *interrupted = false;
    switch (examineStart(path, reason)) {
        case FileStart::Absent:
        case FileStart::Empty:
            return std::map<std::string, PrefsValue>{};
        case FileStart::Database:
            if (hasHotJournal(path)) {
                if (interrupted) *interrupted = true;
                return readThroughCopy(path, reason);
            }
            return readDatabase(readOnlyUri(path), SQLITE_OPEN_READONLY, reason);
        case FileStart::Failed:
            break;
    }
    return std::nullopt;
}

}  // namespace slime
