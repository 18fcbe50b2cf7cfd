#include "platform/store/StoreBackups.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "platform/store/SqlitePrefsStore.h"
#include "platform/text/OneLineText.h"
#include "platform/time/DateTime.h"

namespace slime {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kRecent = "recent-";
constexpr std::string_view kDaily = "daily-";
constexpr std::string_view kSuffix = ".db";

// "2026-12-23 10:00:00" as a file name part: "2026-12-23_10-00-00".
std::string stamp(std::int64_t seconds) {
    std::string text = toText(DateTime{seconds});
    std::replace(text.begin(), text.end(), ' ', '_');
    std::replace(text.begin(), text.end(), ':', '-');
    return text;
}

std::optional<std::int64_t> timeOfStamp(std::string text) {
    if (text.size() != 19) return std::nullopt;
    text[10] = ' ';
    text[13] = ':';
    text[16] = ':';
    const auto time = parseDateTime(text);
    if (!time) return std::nullopt;
    return time->seconds;
}

std::optional<StoreBackups::Backup> backupOf(const fs::path& file) {
    std::string name = file.filename().string();
    if (!name.ends_with(kSuffix)) return std::nullopt;
    name.resize(name.size() - kSuffix.size());
    const bool daily = name.starts_with(kDaily);
    if (!daily && !name.starts_with(kRecent)) return std::nullopt;
    const auto time = timeOfStamp(name.substr(daily ? kDaily.size() : kRecent.size()));
    if (!time) return std::nullopt;
    return StoreBackups::Backup{file.string(), *time, daily};
}

}  // namespace

StoreBackups::StoreBackups(std::string storePath, std::function<std::int64_t()> wallClock)
    : storePath_(std::move(storePath)), wallClock_(std::move(wallClock)) {
    for (const Backup& backup : list(storePath_)) {
        std::optional<std::int64_t>& last = backup.daily ? lastDaily_ : lastRecent_;
        last = std::max(last.value_or(backup.time), backup.time);
    }
}

std::string StoreBackups::folderOf(const std::string& storePath) { return storePath + ".backups"; }

std::vector<StoreBackups::Backup> StoreBackups::list(const std::string& storePath) {
    std::vector<Backup> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folderOf(storePath), ec)) {
        if (auto backup = backupOf(entry.path())) found.push_back(std::move(*backup));
    }
    std::sort(found.begin(), found.end(), [](const Backup& a, const Backup& b) {
        return a.time != b.time ? a.time > b.time : a.daily < b.daily;
    });
    return found;
}

bool StoreBackups::recentDue(std::int64_t now) const {
    return !lastRecent_ || now - *lastRecent_ >= recentSpacingSeconds || now < *lastRecent_;
}

bool StoreBackups::dailyDue(std::int64_t now) const {
    return !lastDaily_ || stamp(*lastDaily_).substr(0, 10) != stamp(now).substr(0, 10);
}

bool StoreBackups::due() const {
    const std::int64_t now = wallClock_();
    return recentDue(now) || dailyDue(now);
}

void StoreBackups::afterFlush(std::span<const PrefsEntry> values) {
    const std::int64_t now = wallClock_();
    if (recentDue(now)) {
        write(std::string(kRecent) + stamp(now) + std::string(kSuffix), values);
        lastRecent_ = now;
    }
    if (dailyDue(now)) {
        write(std::string(kDaily) + stamp(now) + std::string(kSuffix), values);
        lastDaily_ = now;
    }
    prune();
}

void StoreBackups::write(const std::string& name, std::span<const PrefsEntry> values) {
    const fs::path folder = folderOf(storePath_);
    const fs::path target = folder / name;
    const fs::path partial = folder / (name + ".partial");
    std::error_code ec;
    fs::create_directories(folder, ec);
    fs::remove(partial, ec);
    std::string error;
    bool written = !ec && SqlitePrefsStore::writeSnapshot(partial.string(), values, error);
    if (written) {
        fs::rename(partial, target, ec);
        written = !ec;
        if (ec) error = "cannot be renamed into place (" + ec.message() + ")";
    }
    if (!written) {
        fs::remove(partial, ec);
        if (!warned_) {
            std::cerr << "slime: backup " << oneLineQuoted(target.string())
                      << " not written: " << (error.empty() ? ec.message() : error) << '\n';
        }
        warned_ = true;
    }
}

void StoreBackups::prune() const {
    int recent = 0;
    int daily = 0;
    std::error_code ec;
    for (const Backup& backup : list(storePath_)) {
        const int kept = backup.daily ? ++daily : ++recent;
        if (kept > (backup.daily ? dailyKept : recentKept)) fs::remove(backup.path, ec);
    }
}

}  // namespace slime
