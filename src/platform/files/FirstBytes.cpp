/*
 * Reads the head of a file through a single descriptor, so the type check and the reads concern
 * the same file even if the path is changed meanwhile.
 */
#include "platform/files/FirstBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace slime {

std::optional<std::string> firstBytes(const std::string& path, std::size_t size) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        // Set after close, which could itself change errno.
        errno = EINVAL;
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    std::size_t count = 0;
    while (count < size) {
        // A read may return fewer bytes than asked for, so each one continues at `count`.
        const ssize_t got = ::read(fd, bytes.data() + count, size - count);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        count += static_cast<std::size_t>(got);
    }
    ::close(fd);
    bytes.resize(count);
    return bytes;
}

}  // namespace slime
