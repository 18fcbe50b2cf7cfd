#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>

namespace slime {

// Which file a name stands for: its device and inode, and its birth time where the file
// system keeps one (an inode number can be given again to a file made after a deletion).
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    std::optional<std::int64_t> bornNanoseconds;

    // The file at `path` itself, not what a symbolic link there points to.
    static std::optional<FileIdentity> of(const std::string& path);
    bool operator==(const FileIdentity&) const = default;
};

// SQLite keeps the write-ahead log under the store's name ("<store>-wal"), not with the file:
// when another file is renamed over the store, the log left beside it would be replayed into
// that file at the next start. So before the game lets its log hold anything, it records whose
// log it is in "<store>-wal-owner", and a start asks that record before SQLite opens the file.
class StoreLogOwner {
public:
    enum class Log {
        None,          // no log, or an empty one, and nobody using it
        Ours,          // the log of the file under the name
        Unrecorded,    // no record (or an unreadable one): an earlier version's log, replayed
        Foreign,       // the log of another file, which had the name before
        ForeignInUse,  // that, and a copy of the game still runs on that other file
    };

    // What the log beside `storePath` is to `file`, the file under the name now. Only the
    // game's own files count: a link in place of the log or its index is left to the look
    // that refuses it.
    static Log examine(const std::string& storePath, const FileIdentity& file);
    // Records `file` as the owner of the log beside `storePath`, atomically and never through
    // a link; nothing is written when the record says so already. False and `error` (one
    // line) on failure, `full` when the disk is full.
    static bool record(const std::string& storePath, const FileIdentity& file, std::string& error,
                       bool& full);
    // Removes the log of another file and its index; false when they stay.
    static bool dropForeign(const std::string& storePath);

    static std::string recordPath(const std::string& storePath);
};

}  // namespace slime
