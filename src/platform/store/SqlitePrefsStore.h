#pragma once

#include <memory>
#include <string>

#include "platform/store/SqliteHandles.h"
#include "platform/store/WorkingCopyPrefsStore.h"

namespace slime {

// The preferences store in a SQLite file (write-ahead logging), with the published table
//   CREATE TABLE prefs(key TEXT PRIMARY KEY,
//                      kind TEXT NOT NULL CHECK(kind IN ('int','float','text')), value NOT NULL)
// The whole table is read at open; flush writes the changed keys in one transaction, so a
// crash keeps either all of a flush or none of it (a power cut may lose the latest flushes,
// never the file). Destroying the store does not flush.
class SqlitePrefsStore : public WorkingCopyPrefsStore {
public:
    // Opens the store at `path`, creating the file and its missing folders when absent. A file
    // that is not a store of this game, or cannot be read, is left byte for byte as it was:
    // the answer is null and `error` (when given) gets one line naming the file and the cause.
    static std::unique_ptr<SqlitePrefsStore> open(const std::string& path, std::string* error);

    const std::string& path() const { return path_; }

protected:
    bool writeChanges(std::span<const Change> changes, std::string& error) override;

private:
    SqlitePrefsStore(std::string path, SqliteConnection db, SqliteStatement insert,
                     std::map<std::string, PrefsValue> values);

    std::string path_;
    SqliteConnection db_;
    SqliteStatement insert_;  // declared after db_: finalized before the connection closes
};

// $XDG_DATA_HOME/slime-idle/prefs.db, or ~/.local/share/slime-idle/prefs.db when
// XDG_DATA_HOME is unset, empty or relative.
std::string defaultStorePath();

}  // namespace slime
