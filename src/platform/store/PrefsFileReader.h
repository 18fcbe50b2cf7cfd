#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/store/PrefsValue.h"

namespace slime {

// Reads an existing preferences store file without writing a byte to it or creating files
// beside it, so a file that turns out not to be a store is left exactly as it was.
class PrefsFileReader {
public:
    // The values stored in the file at `path`; an empty map when there is no file yet, an empty
    // file, or a SQLite database without any table. A value that does not fit its kind is read
    // as its text. Anything else (not a SQLite database, a damaged one, a database of another
    // program, a `prefs` table of another shape or with triggers, views or tables that are
    // not the game's, a damaged header, a symbolic link in place of the file or of its log)
    // gives nullopt and `reason`, one line. No symbolic link is ever followed.
    struct Findings {
        // The file has a journal of a write that was cut short, which opening it for writing
        // rolls back.
        bool interrupted = false;
        // The values were read, but the file fails SQLite's integrity check: a write into it
        // may fail or damage it further.
        bool damaged = false;
    };
    static std::optional<std::map<std::string, PrefsValue>> read(const std::string& path,
                                                                 std::string& reason,
                                                                 Findings* findings = nullptr);
};

}  // namespace slime
