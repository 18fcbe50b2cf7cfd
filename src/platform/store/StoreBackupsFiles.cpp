/*
 * Does the backups' file work with POSIX calls that look at a name itself and not at what a link
 * points to. The type checks use lstat() and the copy opens its source with O_NOFOLLOW;
 * ownFolder() and removeLeftTemporaries() build on those checks before they touch anything.
 */
#include "platform/store/StoreBackupsFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/files/ReplaceThrough.h"
#include "platform/text/OneLineText.h"

namespace slime {

namespace {

namespace fs = std::filesystem;

std::string systemError() { return std::strerror(errno); }

// A path that cannot be examined, a missing one included, counts as not being of the type.
bool isType(const std::string& path, mode_t type) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && (status.st_mode & S_IFMT) == type;
}

// Closes its descriptor however the copy ends.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

bool StoreBackupsFiles::isFolder(const std::string& path) { return isType(path, S_IFDIR); }

bool StoreBackupsFiles::isFile(const std::string& path) { return isType(path, S_IFREG); }

bool StoreBackupsFiles::ownFolder(const std::string& folder, std::string& error) {
    // An existing name is no error yet: EEXIST may mean a folder, a file or a link, which the
    // check below tells apart.
    if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) {
        error = "folder " + oneLineQuoted(folder) + " cannot be made (" + systemError() + ")";
        return false;
    }
    if (!isFolder(folder)) {
        error = oneLineQuoted(folder) + " is not a folder (a link or a file has its name)";
        return false;
    }
    return true;
}

bool StoreBackupsFiles::copyBytes(const std::string& from, int to, std::string& error) {
    Descriptor in{::open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC)};
    const auto fail = [&] {
        error = oneLineQuoted(from) + " cannot be copied (" + systemError() + ")";
        return false;
    };
    if (in.fd < 0) return fail();
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(in.fd, buffer, sizeof buffer);
        // A signal interrupted the read before any byte arrived, so it is simply repeated.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return fail();
        if (got == 0) return true;
        // Writes just the bytes read, as the last block is usually shorter than the buffer.
        if (!writeAllBytes(to, {buffer, static_cast<std::size_t>(got)})) return fail();
    }
}

void StoreBackupsFiles::removeLeftTemporaries(const std::string& folder,
                                              const std::function<bool(const std::string&)>& ours) {
    if (!isFolder(folder)) return;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        // Gives the name the temporary was meant to become, which `ours` then judges; other files
        // yield none and stay.
        const auto target = targetOfTemporary(entry.path().filename().string());
        if (!target || !ours(*target) || !isFile(entry.path().string())) continue;
        ::unlink(entry.path().c_str());
    }
}

}  // namespace slime
