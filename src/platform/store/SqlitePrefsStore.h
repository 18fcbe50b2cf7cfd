#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/store/SqliteHandles.h"
#include "platform/store/StoreBackups.h"
#include "platform/store/StoreLock.h"
#include "platform/store/StoreLogOwner.h"
#include "platform/store/WorkingCopyPrefsStore.h"

namespace slime {

// The preferences store in a SQLite file (write-ahead logging), with the published table
//   CREATE TABLE prefs(key TEXT PRIMARY KEY,
//                      kind TEXT NOT NULL CHECK(kind IN ('int','float','text')), value NOT NULL)
// The whole table is read at open; flush writes the changed keys and deletes the removed ones in
// one transaction, so a
// crash keeps either all of a flush or none of it (a power cut may lose the latest flushes,
// never the file). The log is folded back into the file after every flush, so it stays as
// small as one flush even on a nearly full disk. Destroying the store does not flush.
//
// One process at a time: the file stays locked while the store is open. No file of the store
// (the file, its log, its index, its journal) is ever opened through a symbolic link.
class SqlitePrefsStore : public WorkingCopyPrefsStore {
public:
    // Refused: the file cannot be read as a store of this game (a backup may replace it).
    // Unwritable: it can, but it (or its log or index) cannot be written.
    enum class OpenFailure { None, InUse, Refused, Unwritable };

    // Opens the store at `path`, creating the file and its missing folders when absent, and
    // proves it writable (the file, its log and its index) with a write that changes nothing.
    // A file that is not a store of this game, or cannot be read, is left byte for byte as it
    // was: the answer is null and `error` (when given) gets one line naming the file and the
    // cause; `failure` (when given) tells why. A file that reads but fails SQLite's integrity
    // check is kept byte for byte among the backups and written anew with what was read. On a
    // full disk the store opens all the same, unwritten (lastError() says so) until a flush
    // works.
    static std::unique_ptr<SqlitePrefsStore> open(const std::string& path, std::string* error,
                                                  OpenFailure* failure = nullptr);
    // Folds the log back into the file the game opened, even one moved away under it.
    ~SqlitePrefsStore() override;

    const std::string& path() const { return path_; }
    // One line about something the open mended or could not do (an interrupted write rolled
    // back, a damaged file written anew, a full disk); empty when there was nothing to say.
    const std::string& openNotice() const { return notice_; }

    // The whole content becomes `values` in one transaction: every other key is removed. On
    // failure the file and the working copy keep what they had and `error` says why; a store
    // file replaced by another one under the game is not written, as at a flush.
    bool replaceAll(std::map<std::string, PrefsValue> values, std::string& error);
    // From now on every good flush may also write a backup generation (see StoreBackups),
    // dated by `wallClock` (local seconds).
    void keepBackups(std::function<std::int64_t()> wallClock);

    // Writes `values` as a whole store file into the open, empty file `fd`, for backups.
    static bool writeSnapshot(int fd, std::span<const Change> values, std::string& error);

protected:
    bool writeChanges(std::span<const Change> changes, std::span<const std::string> removed,
                      std::string& error) override;

private:
    struct Connection {
        SqliteConnection db;
        // Declared after db: finalized before the connection closes.
        SqliteStatement insert;
        SqliteStatement remove;
    };
    SqlitePrefsStore(std::string path, StoreLock lock, Connection connection, FileIdentity id,
                     std::map<std::string, PrefsValue> values);

    // Records `file` as the owner of the log first (see StoreLogOwner).
    static std::optional<Connection> connect(const std::string& path, const FileIdentity& file,
                                             std::string& reason, bool& diskFull);
    // The log beside `path` when it is another file's: kept aside and removed (a line for
    // `notice`), or, when a game still runs on that file, InUse with `reason`.
    static OpenFailure settleLog(const std::string& path, std::string& notice, std::string& reason);
    static std::optional<std::string> rebuild(const std::string& path,
                                              const std::map<std::string, PrefsValue>& values,
                                              std::optional<StoreLock>& lock, std::string& reason);
    enum class Others { Kept, Removed };
    bool writeAll(std::span<const Change> changes, std::span<const std::string> removed,
                  std::string& error, Others others = Others::Kept);
    static bool insertAll(const Connection& connection, const std::string& path,
                          std::span<const Change> changes, std::span<const std::string> removed,
                          std::string& error, Others others);
    bool recreate(std::string& error);
    // Whether the file at the path is still the one opened, and connected; a deleted one is
    // made anew first (to be written whole), one replaced by another file is not written
    // (false, `error`).
    bool ready(std::string& error);
    bool stillOurs(std::string& error);
    bool connectNow(std::string& error);
    void letGo();

    std::string path_;
    std::optional<StoreLock> lock_;  // first: released after the connection is closed
    Connection connection_;  // none while the disk was full at open, or the file is not ours
    FileIdentity id_;
    bool wholeWriteDue_ = false;  // the file was made anew: the next write writes everything
    std::string notice_;
    std::optional<StoreBackups> backups_;
};

// $XDG_DATA_HOME/slime-idle/prefs.db, or ~/.local/share/slime-idle/prefs.db when
// XDG_DATA_HOME is unset, empty or relative.
std::string defaultStorePath();

}  // namespace slime
