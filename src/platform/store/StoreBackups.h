#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/store/PrefsValue.h"

namespace slime {

// Good generations of the save in "<store>.backups/" beside the store: the newest few, at
// least a minute apart, one a day for the last week, and the saves that a restore or an
// import replaced. Each is written from values into a file of its own (then renamed into
// place), so damage to the store file never reaches a backup, and a cut-short write leaves no
// half backup. Each name carries a sequence number ("recent-<time>-<n>.db"): the clock can be
// set back, the number only grows, so it alone says which backups are the newest.
class StoreBackups {
public:
    static constexpr int recentKept = 5;
    static constexpr std::int64_t recentSpacingSeconds = 60;
    static constexpr int dailyKept = 7;
    static constexpr int replacedKept = 5;

    enum class Kind { Recent, Daily, Replaced };

    struct Backup {
        std::string path;
        std::int64_t time = 0;  // local seconds of the flush it holds, or of its replacement
        Kind kind = Kind::Recent;
        // 0 for the backups of earlier versions, which had none: older than every numbered one.
        std::uint64_t sequence = 0;
    };

    // With the store's lock held: the temporaries of backups and restores that a kill cut
    // short go.
    StoreBackups(std::string storePath, std::function<std::int64_t()> wallClock);

    // Whether a flush now has a generation to write; the caller gathers the values only then.
    bool due() const;
    // After a good flush of `values`: writes what is due and drops what is no longer kept.
    // A backup that cannot be written is skipped (said once on stderr); saving goes on.
    void afterFlush(std::span<const PrefsEntry> values);

    // Keeps `values`, the save about to be replaced at `now`, as a backup of its own; a
    // replacement in the same second never overwrites an earlier one. The kept file's path,
    // or nullopt and `error` (one line): the caller must then not replace the save.
    static std::optional<std::string> keepReplaced(const std::string& storePath,
                                                   std::span<const PrefsEntry> values,
                                                   std::int64_t now, std::string& error);
    // The same for a store file that cannot be read as values: its bytes (and its log) are
    // copied, so whatever it holds can still be looked into.
    static std::optional<std::string> keepUnreadable(const std::string& storePath, std::int64_t now,
                                                     std::string& error);

    // The same for a log left beside the store by another file, one that had the store's name
    // before: its bytes are kept as "log-<time>-<n>.db-wal", which is no backup to restore
    // (the file it belongs to is gone) and is never pruned.
    static std::optional<std::string> keepLog(const std::string& storePath, std::int64_t now,
                                              std::string& error);

    static std::string folderOf(const std::string& storePath);
    // Every backup of the store, newest first; number N of the command line is index N - 1.
    static std::vector<Backup> list(const std::string& storePath);

private:
    void write(Kind kind, std::int64_t now, std::span<const PrefsEntry> values);
    static bool writeFile(const std::string& path, std::span<const PrefsEntry> values,
                          std::string& error);
    // The path a new backup of `kind` made at `now` gets, numbered after every backup there;
    // nullopt and `error` when the folder is not the store's own.
    static std::optional<std::string> newPath(const std::string& storePath, Kind kind,
                                              std::int64_t now, std::string& error);
    // Drops what is no longer kept; answers what is.
    static std::vector<Backup> prune(const std::string& storePath);
    void learnDays(const std::vector<Backup>& kept);
    bool recentDue(std::int64_t now) const;
    bool dailyDue(std::int64_t now) const;

    std::string storePath_;
    std::function<std::int64_t()> wallClock_;
    std::optional<std::int64_t> lastRecent_;  // the time of the newest recent backup
    std::set<std::string> dailyDays_;         // the days that have their daily backup
    bool warned_ = false;
};

}  // namespace slime
