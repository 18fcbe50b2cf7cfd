#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace slime {

// The command line's way back to an earlier save: `--list-backups` and `--restore-backup N`.
class BackupCommands {
public:
    // One line per backup of the store, newest first: number, time, boss and Exp. Exit status.
    static int list(const std::string& storePath);
    // Puts backup `number` (1 = newest) in place of the store. The store must not be in use;
    // the save it replaces becomes a backup itself ("replaced-<time>.db"). Exit status.
    static int restore(const std::string& storePath, std::size_t number);
    // The hint an unreadable store's error ends with when it has backups; empty otherwise.
    static std::string hintFor(const std::string& storePath);
};

}  // namespace slime
