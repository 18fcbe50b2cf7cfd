/*
 * Replaces a file by filling a temporary beside it and renaming that over the target, so readers
 * see the old content or the new, not a mixture. replaceThrough() creates, fills, syncs, closes
 * and renames in that order, and a failure skips the remaining work and removes the temporary.
 * writeAllBytes() suits a fill callback that has its bytes ready. targetOfTemporary() parses the
 * names that newTemporaryFor() builds, so the two must change together.
 */
#include "platform/files/ReplaceThrough.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <random>

#include "platform/text/OneLineText.h"

namespace slime {

namespace {

constexpr std::string_view kTemporary = ".partial";
constexpr std::size_t kUniqueDigits = 16;

std::string systemError() { return std::strerror(errno); }

// A name nobody can plant a file under beforehand, and a file made by this call: its open
// descriptor (-1 and `error` when none can be made) and its name.
int newTemporaryFor(const std::string& target, std::string& path, std::string& error) {
    static std::random_device entropy;
    static std::mt19937_64 unique((static_cast<std::uint64_t>(entropy()) << 32) ^ entropy() ^
                                  static_cast<std::uint64_t>(::getpid()));
    for (int attempt = 0; attempt < 8; ++attempt) {
        static constexpr char kDigits[] = "0123456789abcdef";
        std::string digits(kUniqueDigits, '0');
        std::uint64_t bits = unique();
        for (char& digit : digits) {
            // Each digit uses up four bits, lowest first, so 16 digits spend the whole 64-bit
            // number; 0x2f would start with "f2".
            digit = kDigits[bits & 0xF];
            bits >>= 4;
        }
        path = target + "." + digits + std::string(kTemporary);
        const int fd =
            ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) return fd;
        // Only a name already taken is worth another draw; an error such as a missing directory
        // would recur under a new name.
        if (errno != EEXIST) break;
    }
    error = oneLineQuoted(target) + " cannot be written (" + systemError() + ")";
    return -1;
}

bool isHex(std::string_view digits) {
    return digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

bool replaceThrough(const std::string& target, const FillTemporary& fill, std::string& error) {
    std::string temporary;
    const int fd = newTemporaryFor(target, temporary, error);
    if (fd < 0) return false;
    bool done = fill(fd, error);
    // Synced before the rename, since otherwise a crash could leave the target's name on data that
    // never reached the disk.
    if (done && ::fdatasync(fd) != 0) {
        error = oneLineQuoted(target) + " cannot be synced (" + systemError() + ")";
        done = false;
    }
    ::close(fd);
    if (done && ::rename(temporary.c_str(), target.c_str()) != 0) {
        error = oneLineQuoted(target) + " cannot be renamed into place (" + systemError() + ")";
        done = false;
    }
    // After a successful rename the temporary's name is gone, so only the failure path unlinks.
    if (!done) ::unlink(temporary.c_str());
    return done;
}

bool writeAllBytes(int fd, std::string_view bytes) {
    // write may take only part: if 4 of 10 bytes go out, the next round offers the remaining 6.
    // Empty input succeeds without a write.
    while (!bytes.empty()) {
        const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote < 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(wrote));
    }
    return true;
}

std::optional<std::string> targetOfTemporary(std::string_view name) {
    if (!name.ends_with(kTemporary)) return std::nullopt;
    name.remove_suffix(kTemporary.size());
    const std::size_t dot = name.rfind('.');
    // "save.json.0123456789abcdef.partial" loses both endings and gives "save.json". For
    // "save.json.partial" the last piece is "json", 4 characters and not 16, so the name stays
    // "save.json".
    if (dot != std::string_view::npos && name.size() - dot - 1 == kUniqueDigits &&
        isHex(name.substr(dot + 1))) {
        name = name.substr(0, dot);
    }
    return std::string(name);
}

}  // namespace slime
