#pragma once

#include <functional>
#include <string>

namespace slime {

// The file operations of the backups, the restore and the import. None follows a link it did
// not make: a folder or a file planted under a name they use is refused or replaced, never
// written, read or listed through. What they write goes through replaceThrough().
class StoreBackupsFiles {
public:
    // Makes `folder` when it is missing. False and `error` (one line) when it is not a folder
    // of its own (a link, a file) or cannot be made.
    static bool ownFolder(const std::string& folder, std::string& error);
    // Whether `path` is a folder, or a regular file, itself and not a link to one.
    static bool isFolder(const std::string& path);
    static bool isFile(const std::string& path);

    // Copies the bytes of the file `from` (refused when it is a link) into the open file `to`.
    static bool copyBytes(const std::string& from, int to, std::string& error);

    // Removes the temporaries in `folder` that cut-short writes left, those whose target
    // `ours` names; only regular files, never a link. Only while nothing else can be writing
    // them: the store's lock must be held.
    static void removeLeftTemporaries(const std::string& folder,
                                      const std::function<bool(const std::string&)>& ours);
};

}  // namespace slime
