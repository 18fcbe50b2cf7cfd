#include "platform/store/StoreBackupsFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#include "platform/text/OneLineText.h"

namespace slime {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporary = ".partial";
constexpr std::size_t kUniqueDigits = 16;

std::string systemError() { return std::strerror(errno); }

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

// A name nobody can plant a file under beforehand, and a file made by this call.
std::optional<std::string> newTemporaryFor(const std::string& target, std::string& error) {
    static std::random_device entropy;
    static std::mt19937_64 unique((static_cast<std::uint64_t>(entropy()) << 32) ^ entropy() ^
                                  static_cast<std::uint64_t>(::getpid()));
    for (int attempt = 0; attempt < 8; ++attempt) {
        static constexpr char kDigits[] = "0123456789abcdef";
        std::string digits(kUniqueDigits, '0');
        std::uint64_t bits = unique();
        for (char& digit : digits) {
            digit = kDigits[bits & 0xF];
            bits >>= 4;
        }
        const std::string path = target + "." + digits + std::string(kTemporary);
        const int fd =
            ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        if (errno != EEXIST) break;
    }
    error = oneLineQuoted(target) + " cannot be written (" + systemError() + ")";
    return std::nullopt;
}

bool isHex(std::string_view digits) {
    return digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

bool StoreBackupsFiles::isFolder(const std::string& path) { return isType(path, S_IFDIR); }

bool StoreBackupsFiles::isFile(const std::string& path) { return isType(path, S_IFREG); }

bool StoreBackupsFiles::ownFolder(const std::string& folder, std::string& error) {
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

bool StoreBackupsFiles::replaceThrough(const std::string& target, const Fill& fill,
                                       std::string& error) {
    const auto temporary = newTemporaryFor(target, error);
    if (!temporary) return false;
    bool done = fill(*temporary, error);
    if (done && ::rename(temporary->c_str(), target.c_str()) != 0) {
        error = oneLineQuoted(target) + " cannot be renamed into place (" + systemError() + ")";
        done = false;
    }
    if (!done) ::unlink(temporary->c_str());
    return done;
}

bool StoreBackupsFiles::copyBytes(const std::string& from, const std::string& to,
                                  std::string& error) {
    Descriptor in{::open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC)};
    Descriptor out{in.fd >= 0 ? ::open(to.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC)
                              : -1};
    const auto fail = [&](const std::string& path) {
        error = oneLineQuoted(path) + " cannot be copied (" + systemError() + ")";
        return false;
    };
    if (in.fd < 0) return fail(from);
    if (out.fd < 0) return fail(to);
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(in.fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return fail(from);
        if (got == 0) break;
        for (ssize_t put = 0; put < got;) {
            const ssize_t wrote = ::write(out.fd, buffer + put, static_cast<size_t>(got - put));
            if (wrote < 0 && errno == EINTR) continue;
            if (wrote < 0) return fail(to);
            put += wrote;
        }
    }
    if (::fdatasync(out.fd) != 0) return fail(to);
    return true;
}

std::optional<std::string> StoreBackupsFiles::targetOfTemporary(std::string_view name) {
    if (!name.ends_with(kTemporary)) return std::nullopt;
    name.remove_suffix(kTemporary.size());
    const std::size_t dot = name.rfind('.');
    if (dot != std::string_view::npos && name.size() - dot - 1 == kUniqueDigits &&
        isHex(name.substr(dot + 1))) {
        name = name.substr(0, dot);
    }
    return std::string(name);
}

void StoreBackupsFiles::removeLeftTemporaries(const std::string& folder,
                                              const std::function<bool(const std::string&)>& ours) {
    if (!isFolder(folder)) return;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const auto target = targetOfTemporary(entry.path().filename().string());
        if (!target || !ours(*target) || !isFile(entry.path().string())) continue;
        ::unlink(entry.path().c_str());
    }
}

}  // namespace slime
