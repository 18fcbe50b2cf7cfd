/*
 * Lists a store's backups and puts one of them back. Both commands work from StoreBackups::list,
 * so the number shown by one is the number taken by the other. A restore reads the chosen backup
 * before it touches the store, then goes one of two ways: a store that opens gets the values
 * through SaveHistory, while one that does not open gets the backup's file in its place, under a
 * lock.
 */
#include "app/BackupCommands.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#include "platform/files/ReplaceThrough.h"
#include "platform/store/PrefsFileReader.h"
#include "platform/store/SaveHistory.h"
#include "platform/store/SaveProgress.h"
#include "platform/store/SqlitePrefsStore.h"
#include "platform/store/StoreBackups.h"
#include "platform/store/StoreBackupsFiles.h"
#include "platform/store/StoreLock.h"
#include "platform/text/OneLineText.h"
#include "platform/time/DateTime.h"

namespace slime {

namespace {

namespace fs = std::filesystem;

std::int64_t realNow() { return localNowReal().seconds; }

// "boss 3, Exp 12,345, saved ..." from a backup's values; what cannot be read is left out.
std::string progressOf(const std::string& path) {
    // A backup that cannot be read still gets its line, with the reason in it, so one damaged file
    // does not end the listing.
    std::string reason;
    const auto values = PrefsFileReader::read(path, reason);
    if (!values) return "unreadable: " + oneLine(reason);
    return SaveProgress::of(*values).describe();
}

const char* kindNote(StoreBackups::Kind kind) {
    switch (kind) {
        case StoreBackups::Kind::Recent:
            return "  ";
        case StoreBackups::Kind::Daily:
            return "  (daily)  ";
        case StoreBackups::Kind::Replaced:
            break;
    }
    return "  (replaced)  ";
}

int fail(const std::string& why) {
    std::cerr << "slime: " << oneLine(why) << '\n';
    return 1;
}

// A store that cannot be opened as one: its bytes are kept aside, then the backup's file takes
// its place. The store must be locked by the caller.
int putInPlace(const std::string& storePath, const StoreBackups::Backup& chosen) {
    std::error_code ec;
    std::string error;
    // A link in the store's place is kept aside too (which refuses to read through it).
    const fs::file_status status = fs::symlink_status(storePath, ec);
    // An absent or empty file has nothing to keep. If the size cannot be read, file_size returns
    // the largest value, so the file counts as holding something.
    const bool holdsSomething =
        fs::is_symlink(status) || (fs::is_regular_file(status) && fs::file_size(storePath, ec) > 0);
    // Keeping the old bytes comes first and its failure ends the restore, since the next step
    // replaces them.
    if (holdsSomething && !StoreBackups::keepUnreadable(storePath, realNow(), error)) {
        return fail(error + "; nothing changed");
    }
    const bool restored = replaceThrough(
        storePath,
        [&chosen, &storePath](int fd, std::string& why) {
            // The logs go only once the copy has succeeded; a failed copy leaves the old store's
            // -wal and -shm where they are.
            if (!StoreBackupsFiles::copyBytes(chosen.path, fd, why)) return false;
            // A log of the old file would be replayed into the restored one.
            std::error_code ignored;
            fs::remove(storePath + "-wal", ignored);
            fs::remove(storePath + "-shm", ignored);
            return true;
        },
        error);
    if (!restored) return fail("backup cannot be put in place (" + error + ")");
    return 0;
}

}  // namespace

int BackupCommands::list(const std::string& storePath) {
    const auto backups = StoreBackups::list(storePath);
    if (backups.empty()) {
        std::cout << "no backups of " << oneLineQuoted(storePath) << '\n';
        return 0;
    }
    for (std::size_t i = 0; i < backups.size(); ++i) {
        std::cout << i + 1 << "  " << toText(DateTime{backups[i].time}) << kindNote(backups[i].kind)
                  << progressOf(backups[i].path) << '\n';
    }
    return 0;
}

int BackupCommands::restore(const std::string& storePath, std::size_t number) {
    const auto backups = StoreBackups::list(storePath);
    // With no backups the size is 0 and any number is refused, so the index below stays in range.
    if (number < 1 || number > backups.size()) {
        return fail("there is no backup " + std::to_string(number) + " of " +
                    oneLineQuoted(storePath) + " (" + std::to_string(backups.size()) +
                    " backups; slime --list-backups shows them)");
    }
    const StoreBackups::Backup& chosen = backups[number - 1];
    std::string reason;
    auto values = PrefsFileReader::read(chosen.path, reason);
    if (!values) {
        return fail("backup " + oneLineQuoted(chosen.path) + " " + reason +
                    "; the store was left unchanged");
    }
    std::string error;
    SqlitePrefsStore::OpenFailure failure = SqlitePrefsStore::OpenFailure::None;
    if (auto store = SqlitePrefsStore::open(storePath, &error, &failure)) {
        // A store that opens is replaced like an import: its save becomes a backup first.
        SaveHistory history(*store, realNow);
        if (!history.replaceWith(std::move(*values), error)) return fail(error);
    } else if (failure == SqlitePrefsStore::OpenFailure::InUse) {
        // The store is open elsewhere, so its file must not be swapped from under its user.
        return fail(error);
    } else {
        // The lock object lives to the end of this block, so it is there for the whole of
        // putInPlace, which relies on it.
        std::optional<StoreLock> lock;
        if (StoreLock::take(storePath, lock, reason) != StoreLock::Outcome::Taken) {
            return fail("preferences store " + oneLineQuoted(storePath) + " " + reason +
                        "; it was left unchanged");
        }
        if (const int status = putInPlace(storePath, chosen); status != 0) return status;
    }
    // The progress is read back from the store itself, so the line shows what is now in place
    // rather than what the backup held.
    std::cout << "restored backup " << number << " of " << toText(DateTime{chosen.time}) << " ("
              << progressOf(storePath) << ") into " << oneLineQuoted(storePath) << '\n';
    return 0;
}

std::string BackupCommands::hintFor(const std::string& storePath) {
    const auto count = StoreBackups::list(storePath).size();
    if (count == 0) return "";
    // Begins with a semicolon because it continues an error message.
    return "; it has " + std::to_string(count) +
           " backups: slime --list-backups shows them, slime --restore-backup 1 restores the "
           "newest";
}

}  // namespace slime
