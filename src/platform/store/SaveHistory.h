#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/PrefsValue.h"
#include "platform/store/StoreBackups.h"

namespace slime {

class SqlitePrefsStore;

// The saves of an open store that a player can go back to, and the one way to replace the
// whole save (a restored backup, an imported text): the save being replaced is kept as a
// backup first, so every replacement can be undone from the list.
class SaveHistory {
public:
    using Values = std::map<std::string, PrefsValue>;

    struct Generation {
        StoreBackups::Backup backup;
        std::optional<Values> values;  // nullopt when the file cannot be read
        std::string problem;           // why not, one line
    };

    // `wallClock` dates the kept saves (local seconds).
    SaveHistory(SqlitePrefsStore& store, std::function<std::int64_t()> wallClock);

    // Every backup of the store with what it holds, newest first.
    std::vector<Generation> generations() const;
    // Keeps the store's whole working copy as a backup, then makes `values` the whole store
    // in one transaction. The kept backup's path (empty when the store held no key), or
    // nullopt and `error` (one line) with the store as it was.
    std::optional<std::string> replaceWith(Values values, std::string& error);

    // The history the game's panels use; null until a front end with a file store sets one.
    static SaveHistory* current();
    static void setCurrent(SaveHistory* history);

private:
    SqlitePrefsStore& store_;
    std::function<std::int64_t()> wallClock_;
};

}  // namespace slime
