#include "platform/store/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace slime {

StoreLock::Outcome StoreLock::take(const std::string& path, std::optional<StoreLock>& lock,
                                   std::string& reason) {
    // flock() and SQLite's fcntl() locks do not interact on Linux, and this descriptor is
    // closed only after SQLite's own, so it cannot drop SQLite's locks either.
    // Never through a symbolic link: one in place of the store (or of a deleted store) must not
    // make the game create or lock a file it points to.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        reason = errno == ELOOP ? "is a symbolic link; the game does not follow it"
                                : std::string("cannot be opened (") + std::strerror(errno) + ")";
        return Outcome::Failed;
    }
    const Outcome outcome = take(fd, lock, reason);
    ::close(fd);
    return outcome;
}

StoreLock::Outcome StoreLock::take(int fd, std::optional<StoreLock>& lock, std::string& reason) {
    // A descriptor of its own on the same open file: the lock lasts until this one is closed.
    const int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (own < 0) {
        reason = std::string("cannot be locked (") + std::strerror(errno) + ")";
        return Outcome::Failed;
    }
    fd = own;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            reason = "is in use by another copy of the game";
            return Outcome::InUse;
        }
        reason = std::string("cannot be locked (") + std::strerror(error) + ")";
        return Outcome::Failed;
    }
    lock.emplace(StoreLock(fd));
    return Outcome::Taken;
}

StoreLock::StoreLock(StoreLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

StoreLock& StoreLock::operator=(StoreLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

StoreLock::~StoreLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace slime
