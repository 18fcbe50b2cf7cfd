#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace slime {

// The file operations of the backups, the restore and the import. None follows a link it did
// not make: a folder or a file planted under a name they use is refused or replaced, never
// written, read or listed through. What they write goes to a temporary of their own first
// ("<target>.<16 hex digits>.partial", made anew, so no planted file has its name), which is
// then renamed into place.
class StoreBackupsFiles {
public:
    using Fill = std::function<bool(const std::string& temporary, std::string& error)>;

    // Makes `folder` when it is missing. False and `error` (one line) when it is not a folder
    // of its own (a link, a file) or cannot be made.
    static bool ownFolder(const std::string& folder, std::string& error);
    // Whether `path` is a folder, or a regular file, itself and not a link to one.
    static bool isFolder(const std::string& path);
    static bool isFile(const std::string& path);

    // Makes `target` anew: `fill` writes a fresh temporary beside it, which then replaces
    // `target` (a link there is replaced, not followed). On failure the temporary is removed
    // and `error` says why; `target` is as it was.
    static bool replaceThrough(const std::string& target, const Fill& fill, std::string& error);
    // Copies the bytes of the file `from` (refused when it is a link) into `to`, synced.
    static bool copyBytes(const std::string& from, const std::string& to, std::string& error);

    // The name of the file a temporary in `name` was for ("<target>.<16 hex>.partial", or the
    // "<target>.partial" of earlier versions); nullopt when `name` is no such temporary.
    static std::optional<std::string> targetOfTemporary(std::string_view name);
    // Removes the temporaries in `folder` that cut-short writes left, those whose target
    // `ours` names; only regular files, never a link. Only while nothing else can be writing
    // them: the store's lock must be held.
    static void removeLeftTemporaries(const std::string& folder,
                                      const std::function<bool(const std::string&)>& ours);
};

}  // namespace slime
