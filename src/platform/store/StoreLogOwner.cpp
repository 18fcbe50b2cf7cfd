#include "platform/store/StoreLogOwner.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "platform/files/FirstBytes.h"
#include "platform/files/ReplaceThrough.h"
#include "platform/text/OneLineText.h"

namespace slime {

namespace {

namespace fs = std::filesystem;

constexpr const char* kHeader = "slime-log-owner 1";
// The bytes of the index that every SQLite connection to the log holds a read lock on for as
// long as it is open (the locks of the unix file system: 120 to 128, the last one held by
// every connection), part of the file format all SQLite versions share.
constexpr off_t kIndexLocksStart = 120;
constexpr off_t kIndexLocksCount = 9;

std::string text(const FileIdentity& file) {
    std::ostringstream out;
    out << kHeader << '\n'
        << static_cast<std::uintmax_t>(file.device) << ' '
        << static_cast<std::uintmax_t>(file.inode) << ' ';
    if (file.bornNanoseconds) {
        out << *file.bornNanoseconds;
    } else {
        out << '-';
    }
    out << '\n';
    return out.str();
}

// The record as it is on disk: a regular file of a few bytes, never read through a link.
std::optional<std::string> recorded(const std::string& storePath) {
    return firstBytes(StoreLogOwner::recordPath(storePath), 256);
}

bool isRegular(const std::string& path, off_t* size = nullptr) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    if (size) *size = info.st_size;
    return true;
}

// Whether some SQLite connection still has the log open: it holds a lock in the index.
bool indexInUse(const std::string& storePath) {
    const int fd =
        ::open((storePath + "-shm").c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = kIndexLocksStart;
    probe.l_len = kIndexLocksCount;
    // An open file description lock conflicts with the record locks of this process too.
    const bool used = ::fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    ::close(fd);
    return used;
}

}  // namespace

std::optional<FileIdentity> FileIdentity::of(const std::string& path) {
    struct statx info {};
    if (::statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_INO | STATX_BTIME, &info) != 0) {
        return std::nullopt;
    }
    FileIdentity file{makedev(info.stx_dev_major, info.stx_dev_minor), info.stx_ino, {}};
    if (info.stx_mask & STATX_BTIME) {
        file.bornNanoseconds =
            static_cast<std::int64_t>(info.stx_btime.tv_sec) * 1000000000 + info.stx_btime.tv_nsec;
    }
    return file;
}

std::string StoreLogOwner::recordPath(const std::string& storePath) {
    return storePath + "-wal-owner";
}

StoreLogOwner::Log StoreLogOwner::examine(const std::string& storePath, const FileIdentity& file) {
    const std::optional<std::string> owner = recorded(storePath);
    const bool ours = owner && *owner == text(file);
    off_t size = 0;
    const bool logged = isRegular(storePath + "-wal", &size) && size > 0;
    if (!owner || !owner->starts_with(std::string(kHeader) + "\n")) {
        return logged ? Log::Unrecorded : Log::None;
    }
    if (ours) return logged ? Log::Ours : Log::None;
    // Even an empty log: a game on the other file shares the index with whoever opens it.
    if (indexInUse(storePath)) return Log::ForeignInUse;
    return logged ? Log::Foreign : Log::None;
}

bool StoreLogOwner::record(const std::string& storePath, const FileIdentity& file,
                           std::string& error, bool& full) {
    const std::string wanted = text(file);
    if (recorded(storePath) == wanted) return true;
    const bool written = replaceThrough(
        recordPath(storePath),
        [&wanted](int fd, std::string& why) {
            if (writeAllBytes(fd, wanted)) return true;
            why = std::string("cannot be written (") + std::strerror(errno) + ")";
            return false;
        },
        error);
    full = !written && (errno == ENOSPC || errno == EDQUOT);
    if (!written) return false;
    // The rename itself must last: a record lost to a power cut would disown the log.
    const std::string folder = fs::path(storePath).parent_path().string();
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return true;
}

bool StoreLogOwner::dropForeign(const std::string& storePath) {
    bool dropped = true;
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string file = storePath + suffix;
        if (::unlink(file.c_str()) != 0 && errno != ENOENT) dropped = false;
    }
    return dropped;
}

}  // namespace slime
