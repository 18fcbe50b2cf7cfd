/*
 * Lists a store's backups with their contents and swaps the whole save for another. A replacement
 * runs in a fixed order: the current values go into a backup first, and only then does the store
 * take the new ones. A backup that fails therefore ends the replacement before the store is
 * touched.
 */
#include "platform/store/SaveHistory.h"

#include <utility>

#include "platform/engine/InstalledService.h"
#include "platform/store/PrefsFileReader.h"
#include "platform/store/SqlitePrefsStore.h"

namespace slime {

SaveHistory::SaveHistory(SqlitePrefsStore& store, std::function<std::int64_t()> wallClock)
    : store_(store), wallClock_(std::move(wallClock)) {}

std::vector<SaveHistory::Generation> SaveHistory::generations() const {
    std::vector<Generation> found;
    for (StoreBackups::Backup& backup : StoreBackups::list(store_.path())) {
        Generation generation{std::move(backup), std::nullopt, {}};
        // An unreadable backup stays in the list, with its values empty and the reader's reason in
        // `problem`.
        generation.values = PrefsFileReader::read(generation.backup.path, generation.problem);
        found.push_back(std::move(generation));
    }
    return found;
}

std::optional<std::string> SaveHistory::replaceWith(Values values, std::string& error) {
    // A store without a key (a first start) has nothing worth a backup.
    if (store_.keys().empty()) {
        if (!store_.replaceAll(std::move(values), error)) return std::nullopt;
        // The empty path means success without a backup; nullopt is kept for failure.
        return std::string();
    }
    auto kept = StoreBackups::keepReplaced(store_.path(), store_.everyValue(), wallClock_(), error);
    if (!kept) {
        error =
            "the save to be replaced cannot be kept as a backup (" + error + "); nothing changed";
        return std::nullopt;
    }
    if (!store_.replaceAll(std::move(values), error)) return std::nullopt;
    return kept;
}

SaveHistory* SaveHistory::current() { return InstalledService<SaveHistory>::installed(); }

void SaveHistory::setCurrent(SaveHistory* history) {
    InstalledService<SaveHistory>::install(history);
}

}  // namespace slime
