/*
 * Turns flushed values into numbered backup files and finds, orders and prunes them again. The
 * file names are the only index: list() parses them back into time, kind and sequence, newPath()
 * takes the next number from that list, and prune() relies on its newest-first order. The
 * constructor rebuilds the spacing state from the folder, so a restart does not reset it; after
 * that due() decides, and afterFlush() writes, prunes and relearns the days. The static functions
 * work without an object and keep a save, an unreadable store or a stray log aside before it is
 * replaced.
 */
#include "platform/store/StoreBackups.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <map>
#include <string_view>
#include <utility>

#include "platform/files/ReplaceThrough.h"
#include "platform/store/SqlitePrefsStore.h"
#include "platform/store/StoreBackupsFiles.h"
#include "platform/store/StoreLogOwner.h"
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
constexpr std::string_view kKeptLog = "log-";
// The length of "2026-12-23_10-00-00": ten characters of date, one separator, eight of time.
// backupOf() cuts names at this width, so it must change together with stamp().
constexpr std::size_t kStampSize = 19;

// Read both ways: backupOf() maps a prefix to its kind and prefixOf() a kind to its prefix. No
// prefix may be the start of another, since the first match decides.
constexpr std::pair<std::string_view, StoreBackups::Kind> kPrefixes[] = {
    {kRecent, StoreBackups::Kind::Recent},
    {kDaily, StoreBackups::Kind::Daily},
    {kReplaced, StoreBackups::Kind::Replaced}};

// "2026-12-23 10:00:00" as a file name part: "2026-12-23_10-00-00".
std::string stamp(std::int64_t seconds) {
    std::string text = toText(DateTime{seconds});
    std::replace(text.begin(), text.end(), ' ', '_');
    std::replace(text.begin(), text.end(), ':', '-');
    return text;
}

// The first ten characters, such as "2026-12-23", are the key for "one daily backup a day" both in
// dailyDays_ and in prune().
std::string dayOf(std::int64_t seconds) { return stamp(seconds).substr(0, 10); }

// The reverse of stamp(). The size check comes first because the fixed positions 10, 13 and 16 are
// written without any further test; parseDateTime() then judges the digits.
std::optional<std::int64_t> timeOfStamp(std::string text) {
    if (text.size() != kStampSize) return std::nullopt;
    text[10] = ' ';
    text[13] = ':';
    text[16] = ':';
    const auto time = parseDateTime(text);
    if (!time) return std::nullopt;
    return time->seconds;
}

// "-42" after the time; earlier versions wrote none (0).
std::optional<std::uint64_t> sequenceOf(std::string_view text) {
    if (text.empty()) return 0;
    // A number is a dash and at least one digit with no leading zero, so "-0" and "-042" are
    // refused and 0 stays reserved for names without a number.
    if (text.size() < 2 || text[0] != '-' || text[1] == '0') return std::nullopt;
    std::uint64_t sequence = 0;
    const auto [end, ec] = std::from_chars(text.data() + 1, text.data() + text.size(), sequence);
    // Refuses trailing characters ("-42x") and a number too large for 64 bits, which from_chars
    // reports through ec.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return sequence;
}

// Reads a name strictly, and anything that does not fit is no backup and so is neither listed nor
// pruned. "recent-2026-12-23_10-00-00-42.db" loses ".db" and "recent-", the next 19 characters
// give the time, and the remaining "-42" gives sequence 42.
std::optional<StoreBackups::Backup> backupOf(const fs::path& file) {
    std::string name = file.filename().string();
    if (!name.ends_with(kSuffix)) return std::nullopt;
    name.resize(name.size() - kSuffix.size());
    for (const auto& [prefix, kind] : kPrefixes) {
        if (!name.starts_with(prefix)) continue;
        const std::string_view rest = std::string_view(name).substr(prefix.size());
        const auto time = timeOfStamp(std::string(rest.substr(0, kStampSize)));
        // The size is tested first because substr() throws when it starts past the end; a shorter
        // rest already fails in timeOfStamp().
        const auto sequence =
            rest.size() >= kStampSize ? sequenceOf(rest.substr(kStampSize)) : std::nullopt;
        if (!time || !sequence) return std::nullopt;
        return StoreBackups::Backup{file.string(), *time, kind, *sequence};
    }
    return std::nullopt;
}

// A backup's own file or its log: what the backups' folder holds of the game's.
bool isBackupFile(const std::string& name) {
    if (name.starts_with(kKeptLog) && name.ends_with(kLog)) return true;
    const std::string_view file = std::string_view(name).substr(
        0, name.ends_with(kLog) ? name.size() - kLog.size() : name.size());
    return backupOf(std::string(file)).has_value();
}

// Copies the file `from` to `to` through a temporary of its own.
bool copyFile(const std::string& from, const std::string& to, std::string& error) {
    return replaceThrough(
        to,
        [&from](int fd, std::string& why) { return StoreBackupsFiles::copyBytes(from, fd, why); },
        error);
}

// How many backups of a kind prune() leaves. The switch has no default, so a compiler can warn
// when a new Kind is not handled here.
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

std::string_view prefixOf(StoreBackups::Kind kind) {
    for (const auto& [prefix, each] : kPrefixes) {
        if (each == kind) return prefix;
    }
    return kReplaced;
}

}  // namespace

StoreBackups::StoreBackups(std::string storePath, std::function<std::int64_t()> wallClock)
    : storePath_(std::move(storePath)), wallClock_(std::move(wallClock)) {
    StoreBackupsFiles::removeLeftTemporaries(folderOf(storePath_), isBackupFile);
    // And those of a restore into the store's own place, and of the record of its log.
    std::error_code ec;
    // Made absolute so that a bare file name such as "save.db" still has a parent folder to look
    // through.
    const fs::path store = fs::absolute(storePath_, ec);
    StoreBackupsFiles::removeLeftTemporaries(
        store.parent_path().string(),
        [name = store.filename().string(),
         record = fs::path(StoreLogOwner::recordPath(storePath_)).filename().string()](
            const std::string& target) { return target == name || target == record; });
    // The list is newest first, so the first recent backup found is the one that the next spacing
    // is measured from.
    const std::vector<Backup> backups = list(storePath_);
    for (const Backup& backup : backups) {
        if (backup.kind == Kind::Recent) {
            lastRecent_ = backup.time;
            break;
        }
    }
    learnDays(backups);
}

std::string StoreBackups::folderOf(const std::string& storePath) { return storePath + ".backups"; }

std::vector<StoreBackups::Backup> StoreBackups::list(const std::string& storePath) {
    struct Found {
        Backup backup;
        fs::file_time_type written;
    };
    std::vector<Found> found;
    const std::string folder = folderOf(storePath);
    std::error_code ec;
    if (!StoreBackupsFiles::isFolder(folder)) return {};
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (!StoreBackupsFiles::isFile(entry.path().string())) continue;
        if (auto backup = backupOf(entry.path())) {
            // An unreadable write time must not stop the listing: with an error code the call does
            // not throw, and the time only breaks ties below.
            std::error_code unknown;
            found.push_back({std::move(*backup), entry.last_write_time(unknown)});
        }
    }
    // Among the unnumbered backups of earlier versions, the one written last within a second
    // is the newest (a flush right after a replacement holds what replaced it).
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        // The sequence outranks the time: after the clock is set back, number 7 written at 09:00
        // still comes before number 6 written at 10:00. Unnumbered backups carry 0 and so end up
        // last.
        if (a.backup.sequence != b.backup.sequence) return a.backup.sequence > b.backup.sequence;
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
    // Due when there is no recent backup yet, when 60 seconds have passed, or when the clock now
    // reads earlier than the last one. Without that last test, a clock set back an hour would stop
    // recent backups for about an hour.
    return !lastRecent_ || now - *lastRecent_ >= recentSpacingSeconds || now < *lastRecent_;
}

bool StoreBackups::dailyDue(std::int64_t now) const { return !dailyDays_.contains(dayOf(now)); }

bool StoreBackups::due() const {
    // The clock is read once, so both tests judge the same moment.
    const std::int64_t now = wallClock_();
    return recentDue(now) || dailyDue(now);
}

// Rebuilt from what is on disk, so a day whose backup was pruned or deleted is forgotten, and the
// set stays as small as the kept daily backups.
void StoreBackups::learnDays(const std::vector<Backup>& kept) {
    dailyDays_.clear();
    for (const Backup& backup : kept) {
        if (backup.kind == Kind::Daily) dailyDays_.insert(dayOf(backup.time));
    }
}

void StoreBackups::afterFlush(std::span<const PrefsEntry> values) {
    const std::int64_t now = wallClock_();
    if (recentDue(now)) {
        write(Kind::Recent, now, values);
        // Set even when the write failed, so a full disk costs one attempt per spacing period and
        // not one at every flush.
        lastRecent_ = now;
    }
    // write() lists the folder anew each time, so when both are due the recent backup gets, say,
    // number 8 and the daily one 9.
    if (dailyDue(now)) write(Kind::Daily, now, values);
    // learnDays() clears the set, so today must be inserted after it; the other way round, a
    // failed daily backup would be tried again at each flush.
    learnDays(prune(storePath_));
    // Tried once a day, written or not.
    dailyDays_.insert(dayOf(now));
}

std::optional<std::string> StoreBackups::newPath(const std::string& storePath, Kind kind,
                                                 std::int64_t now, std::string& error) {
    const std::string folder = folderOf(storePath);
    if (!StoreBackupsFiles::ownFolder(folder, error)) return std::nullopt;
    // One numbering runs across all three kinds, and an empty folder starts at 1. prune() never
    // drops the first entry of the list, so the highest number survives it and is not given out
    // again.
    std::uint64_t last = 0;
    for (const Backup& backup : list(storePath)) last = std::max(last, backup.sequence);
    return (fs::path(folder) / (std::string(prefixOf(kind)) + stamp(now) + "-" +
                                std::to_string(last + 1) + std::string(kSuffix)))
        .string();
}

bool StoreBackups::writeFile(const std::string& path, std::span<const PrefsEntry> values,
                             std::string& error) {
    return replaceThrough(
        path,
        [values](int fd, std::string& why) {
            return SqlitePrefsStore::writeSnapshot(fd, values, why);
        },
        error);
}

void StoreBackups::write(Kind kind, std::int64_t now, std::span<const PrefsEntry> values) {
    std::string error;
    const auto path = newPath(storePath_, kind, now, error);
    if (path && writeFile(*path, values, error)) return;
    // Only the first failure is printed; warned_ stays set for the life of the object.
    if (!warned_) std::cerr << "slime: a backup was not written: " << oneLine(error) << '\n';
    warned_ = true;
}

std::optional<std::string> StoreBackups::keepReplaced(const std::string& storePath,
                                                      std::span<const PrefsEntry> values,
                                                      std::int64_t now, std::string& error) {
    auto path = newPath(storePath, Kind::Replaced, now, error);
    if (!path || !writeFile(*path, values, error)) return std::nullopt;
    // Pruned only after the new file is in place. It has the highest number, so it is kept, and a
    // sixth replaced save pushes out the oldest.
    prune(storePath);
    return path;
}

std::optional<std::string> StoreBackups::keepUnreadable(const std::string& storePath,
                                                        std::int64_t now, std::string& error) {
    auto target = newPath(storePath, Kind::Replaced, now, error);
    const std::string log = storePath + std::string(kLog);
    std::error_code ec;
    // The log first: once the file has its name, whatever reads it finds its log beside it.
    const bool kept = target &&
                      (fs::symlink_status(log, ec).type() == fs::file_type::not_found ||
                       copyFile(log, *target + std::string(kLog), error)) &&
                      copyFile(storePath, *target, error);
    if (!kept) {
        error = "the store cannot be kept aside (" + error + ")";
        // The log may already have been copied when the store's own copy failed; alone it would
        // belong to no backup, and prune() would not find it.
        if (target) fs::remove(*target + std::string(kLog), ec);
        return std::nullopt;
    }
    prune(storePath);
    return target;
}

std::optional<std::string> StoreBackups::keepLog(const std::string& storePath, std::int64_t now,
                                                 std::string& error) {
    const std::string folder = folderOf(storePath);
    if (!StoreBackupsFiles::ownFolder(folder, error)) return std::nullopt;
    // Numbered as the backups, and past any log kept in the same second.
    std::uint64_t number = 1;
    // An unnumbered backup has sequence 0, so the number starts at 1 at the lowest.
    for (const Backup& backup : list(storePath)) number = std::max(number, backup.sequence + 1);
    std::string target;
    std::error_code ec;
    // list() does not see kept logs, so their names have to be probed here. With backup 8 the
    // highest, 9 is tried first, and 10 if a log of the same second already has 9.
    do {
        target = (fs::path(folder) /
                  (std::string(kKeptLog) + stamp(now) + "-" + std::to_string(number++) +
                   std::string(kSuffix) + std::string(kLog)))
                     .string();
    } while (fs::symlink_status(target, ec).type() != fs::file_type::not_found);
    if (!copyFile(storePath + std::string(kLog), target, error)) {
        error = "the log cannot be kept aside (" + error + ")";
        return std::nullopt;
    }
    return target;
}

std::vector<StoreBackups::Backup> StoreBackups::prune(const std::string& storePath) {
    std::map<Kind, int> seen;
    std::set<std::string> days;
    std::vector<Backup> kept;
    std::error_code ec;
    for (Backup& backup : list(storePath)) {
        // One daily backup a day: the newest.
        const bool sameDay = backup.kind == Kind::Daily && !days.insert(dayOf(backup.time)).second;
        // The same-day test comes first, so a dropped duplicate takes none of the seven daily
        // places. With daily backups 9 and 5 from one day, 9 is kept and 5 is removed uncounted.
        if (!sameDay && ++seen[backup.kind] <= keptOf(backup.kind)) {
            kept.push_back(std::move(backup));
            continue;
        }
        fs::remove(backup.path, ec);
        // A copy made by keepUnreadable() may have a log beside it, which has to go with its file;
        // for other backups there is nothing to remove, and ec absorbs that.
        fs::remove(backup.path + std::string(kLog), ec);
    }
    return kept;
}

}  // namespace slime
