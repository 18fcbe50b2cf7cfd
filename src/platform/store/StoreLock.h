#pragma once

#include <optional>
#include <string>

namespace slime {

// An advisory lock on the store file, held for as long as the game uses the store, so that a
// second copy of the game on the same store stops at start instead of overwriting the first
// one's progress. The kernel releases it however the process ends, a kill included.
class StoreLock {
public:
    enum class Outcome { Taken, InUse, Failed };

    // Locks the file at `path`, creating it empty when absent. Never writes to it, and refuses a
    // symbolic link in its place.
    static Outcome take(const std::string& path, std::optional<StoreLock>& lock,
                        std::string& reason);
    // Locks the file open as `fd` (which stays the caller's), one made by the game itself.
    static Outcome take(int fd, std::optional<StoreLock>& lock, std::string& reason);

    StoreLock(StoreLock&& other) noexcept;
    StoreLock& operator=(StoreLock&& other) noexcept;
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;
    ~StoreLock();

private:
    explicit StoreLock(int fd) : fd_(fd) {}

    int fd_ = -1;
};

}  // namespace slime
