#pragma once

#include <sqlite3.h>

namespace slime::test {

// A SQLite file system over the real one that fails chosen writes, syncs and truncates, as a
// full or failing disk would. Installed as the default for the life of the object, so the
// store under test uses it without knowing.
class FaultyVfs {
public:
    // Which operations count, and how the chosen one fails.
    struct Plan {
        long failAt = 0;          // the 1-based number of the operation that fails; 0: none
        bool fromThenOn = false;  // every later operation fails too (a disk that stays full)
        int error = SQLITE_FULL;  // what the failed operation answers
    };

    FaultyVfs();
    ~FaultyVfs();
    FaultyVfs(const FaultyVfs&) = delete;
    FaultyVfs& operator=(const FaultyVfs&) = delete;

    void plan(Plan plan);
    // Operations (writes, syncs, truncates) seen since the last plan().
    long operations() const;
    // Operations that were made to fail since the last plan().
    long failures() const;
};

}  // namespace slime::test
