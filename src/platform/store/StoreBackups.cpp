/*
 * Keeps dated copies of a save in a folder beside it, with each copy's kind and time recorded in
 * its file name. The constructor reads those names back, so the spacing between backups carries
 * over a restart. A flush goes through due() and afterFlush(), which write the values under recent
 * or daily names; a replacement goes through keepReplaced() or keepUnreadable(), which first pick
 * an unused name. Both routes fill a ".partial" file, rename it into place, then prune each kind
 * to its own limit.
 */
#include "platform/store/StoreBackups.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <string_view>
#include <utility>

#include "platform/store/SqlitePrefsStore.h"
#include "platform/text/OneLineText.h"
#include "platform/time/DateTime.h"

namespace slime {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kRecent = "recent-";
constexpr std::string_view kDaily = "daily-";
constexpr std::string_view kReplaced = "replaced-";
constexpr std::string_view kSuffix = ".db";
constexpr std::string_view kLog = "-wal";

// "2026-12-23 10:00:00" as a file name part: "2026-12-23_10-00-00".
std::string stamp(std::int64_t seconds) {
    std::string text = toText(DateTime{seconds});
    std::replace(text.begin(), text.end(), ' ', '_');
    std::replace(text.begin(), text.end(), ':', '-');
    return text;
}

// Undoes stamp(): "2026-12-23_10-00-00" gets its space and colons back before parsing. The length
// check keeps the three index writes inside the text.
std::optional<std::int64_t> timeOfStamp(std::string text) {
    if (text.size() != 19) return std::nullopt;
    text[10] = ' ';
    text[13] = ':';
    text[16] = ':';
    const auto time = parseDateTime(text);
    if (!time) return std::nullopt;
    return time->seconds;
}

// A name of another shape gives nullopt, so list() and prune() leave such files alone. That covers
// unfinished ".db.partial" files and ".db-wal" logs, which do not end in ".db".
std::optional<StoreBackups::Backup> backupOf(const fs::path& file) {
    std::string name = file.filename().string();
    if (!name.ends_with(kSuffix)) return std::nullopt;
    name.resize(name.size() - kSuffix.size());
    for (const auto& [prefix, kind] : {std::pair{kRecent, StoreBackups::Kind::Recent},
                                       std::pair{kDaily, StoreBackups::Kind::Daily},
                                       std::pair{kReplaced, StoreBackups::Kind::Replaced}}) {
        if (!name.starts_with(prefix)) continue;
        const auto time = timeOfStamp(name.substr(prefix.size()));
        if (!time) return std::nullopt;
        return StoreBackups::Backup{file.string(), *time, kind};
    }
    return std::nullopt;
}

int keptOf(StoreBackups::Kind kind) {
    switch (kind) {
        case StoreBackups::Kind::Recent:
            return StoreBackups::recentKept;
        case StoreBackups::Kind::Daily:
            return StoreBackups::dailyKept;
        case StoreBackups::Kind::Replaced:
            break;
    }
    return StoreBackups::replacedKept;
}

}  // namespace

StoreBackups::StoreBackups(std::string storePath, std::function<std::int64_t()> wallClock)
    : storePath_(std::move(storePath)), wallClock_(std::move(wallClock)) {
    for (const Backup& backup : list(storePath_)) {
        // A replacement is not a flush, so it must not delay the next recent or daily backup.
        if (backup.kind == Kind::Replaced) continue;
        std::optional<std::int64_t>& last = backup.kind == Kind::Daily ? lastDaily_ : lastRecent_;
        last = std::max(last.value_or(backup.time), backup.time);
    }
}

std::string StoreBackups::folderOf(const std::string& storePath) { return storePath + ".backups"; }

std::vector<StoreBackups::Backup> StoreBackups::list(const std::string& storePath) {
    struct Found {
        Backup backup;
        fs::file_time_type written;
    };
    std::vector<Found> found;
    std::error_code ec;
    // A folder that cannot be opened sets ec and yields no entries, so a store without backups
    // gives an empty list.
    for (const auto& entry : fs::directory_iterator(folderOf(storePath), ec)) {
        if (auto backup = backupOf(entry.path())) {
            // When the write time cannot be read it comes back as the earliest possible value, so
            // that file sorts last within its second.
            std::error_code unknown;
            found.push_back({std::move(*backup), entry.last_write_time(unknown)});
        }
    }
    // Within one second, the one written last is the newest (a flush right after a replacement
    // holds what replaced it).
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.backup.time != b.backup.time) return a.backup.time > b.backup.time;
        if (a.written != b.written) return a.written > b.written;
        return a.backup.kind < b.backup.kind;
    });
    std::vector<Backup> backups;
    backups.reserve(found.size());
    for (Found& each : found) backups.push_back(std::move(each.backup));
    return backups;
}

bool StoreBackups::recentDue(std::int64_t now) const {
    // With the last backup at 1000, the next is due at 1060 but not at 1059. A clock set back
    // below 1000 also makes one due; otherwise none would be written until the clock had caught
    // up.
    return !lastRecent_ || now - *lastRecent_ >= recentSpacingSeconds || now < *lastRecent_;
}

bool StoreBackups::dailyDue(std::int64_t now) const {
    // The first ten characters of a stamp are the date, so this compares calendar days, not spans
    // of 24 hours: 23:59 and 00:01 two minutes later count as two days.
    return !lastDaily_ || stamp(*lastDaily_).substr(0, 10) != stamp(now).substr(0, 10);
}

bool StoreBackups::due() const {
    const std::int64_t now = wallClock_();
    return recentDue(now) || dailyDue(now);
}

void StoreBackups::afterFlush(std::span<const PrefsEntry> values) {
    // Read once, so a recent and a daily backup of the same flush carry the same time.
    const std::int64_t now = wallClock_();
    if (recentDue(now)) {
        write(std::string(kRecent) + stamp(now) + std::string(kSuffix), values);
        // Set even when the write failed, so a failing backup is tried again after the usual
        // spacing and not at each flush.
        lastRecent_ = now;
    }
    if (dailyDue(now)) {
        write(std::string(kDaily) + stamp(now) + std::string(kSuffix), values);
        lastDaily_ = now;
    }
    prune(storePath_);
}

bool StoreBackups::writeFile(const std::string& storePath, const std::string& name,
                             std::span<const PrefsEntry> values, std::string& error) {
    const fs::path folder = folderOf(storePath);
    const fs::path target = folder / name;
    const fs::path partial = folder / (name + ".partial");
    std::error_code ec;
    fs::create_directories(folder, ec);
    // Clears what an interrupted write may have left under this name. Removing a file that is not
    // there is no error.
    if (!ec) fs::remove(partial, ec);
    if (ec) {
        error =
            "backup " + oneLineQuoted(target.string()) + " cannot be made (" + ec.message() + ")";
        return false;
    }
    bool written = SqlitePrefsStore::writeSnapshot(partial.string(), values, error);
    if (written) {
        // Only a complete snapshot gets the final name, and the rename stays within one folder, so
        // list() cannot pick up a half-written one.
        fs::rename(partial, target, ec);
        written = !ec;
        if (ec) {
            error = "backup " + oneLineQuoted(target.string()) + " cannot be renamed into place (" +
                    ec.message() + ")";
        }
    }
    // The error text is already built, so reusing ec here cannot change what is reported.
    if (!written) fs::remove(partial, ec);
    return written;
}

void StoreBackups::write(const std::string& name, std::span<const PrefsEntry> values) {
    std::string error;
    if (writeFile(storePath_, name, values, error)) return;
    if (!warned_)
        std::cerr << "slime: backup " << oneLineQuoted(name) << " not written: " << error << '\n';
    warned_ = true;
}

std::string StoreBackups::freeReplacedName(const std::string& storePath, std::int64_t now) {
    // Later than every kept replacement: a name freed by pruning must not come back as the
    // oldest, and a second replacement within a second must not overwrite the first.
    for (const Backup& backup : list(storePath)) {
        // If the newest kept replacement has time 500 and now is 500 or earlier, now becomes 501.
        // The time in the name can therefore run ahead of the clock.
        if (backup.kind == Kind::Replaced) now = std::max(now, backup.time + 1);
    }
    std::error_code ec;
    for (;; ++now) {
        std::string name = std::string(kReplaced) + stamp(now) + std::string(kSuffix);
        // exists() gives false on an error, so a folder that cannot be examined ends the loop
        // instead of running it forever.
        if (!fs::exists(fs::path(folderOf(storePath)) / name, ec)) return name;
    }
}

std::optional<std::string> StoreBackups::keepReplaced(const std::string& storePath,
                                                      std::span<const PrefsEntry> values,
                                                      std::int64_t now, std::string& error) {
    const std::string name = freeReplacedName(storePath, now);
    if (!writeFile(storePath, name, values, error)) return std::nullopt;
    // The new name is later than every kept replacement, so the new file sorts first of its kind
    // and pruning drops older ones.
    prune(storePath);
    return (fs::path(folderOf(storePath)) / name).string();
}

std::optional<std::string> StoreBackups::keepUnreadable(const std::string& storePath,
                                                        std::int64_t now, std::string& error) {
    const fs::path folder = folderOf(storePath);
    const fs::path target = folder / freeReplacedName(storePath, now);
    const fs::path partial = target.string() + ".partial";
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The log first: once the file has its name, whatever reads it finds its log beside it.
    if (!ec && fs::exists(storePath + std::string(kLog), ec)) {
        fs::copy_file(storePath + std::string(kLog), target.string() + std::string(kLog),
                      fs::copy_options::overwrite_existing, ec);
    }
    if (!ec) fs::copy_file(storePath, partial, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(partial, target, ec);
    if (ec) {
        error = "the store cannot be kept aside in " + oneLineQuoted(target.string()) + " (" +
                ec.message() + ")";
        std::error_code ignored;
        fs::remove(partial, ignored);
        return std::nullopt;
    }
    prune(storePath);
    return target.string();
}

void StoreBackups::prune(const std::string& storePath) {
    std::map<Kind, int> seen;
    std::error_code ec;
    for (const Backup& backup : list(storePath)) {
        // The list is newest first, so counting per kind keeps the newest of each: with five
        // recent backups kept, the sixth one met is removed. Each kind has its own count, so
        // frequent flushes cannot push out daily or replaced backups.
        if (++seen[backup.kind] <= keptOf(backup.kind)) continue;
        fs::remove(backup.path, ec);
        fs::remove(backup.path + std::string(kLog), ec);
    }
}

}  // namespace slime
