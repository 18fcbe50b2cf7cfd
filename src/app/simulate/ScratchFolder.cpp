#include "app/simulate/ScratchFolder.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace slime {

std::optional<ScratchFolder> ScratchFolder::make(std::string& error) {
    std::error_code fault;
    std::filesystem::path base = std::filesystem::temp_directory_path(fault);
    if (fault) {
        error = "no temporary folder: " + fault.message();
        return std::nullopt;
    }
    // A store thrown away after the run gains nothing from reaching the disk, and waiting for
    // the disk at every flush would take most of a fast-forward's time: memory-backed
    // /dev/shm is taken unless TMPDIR names a folder.
    const char* chosen = std::getenv("TMPDIR");
    if ((chosen == nullptr || *chosen == '\0') && access("/dev/shm", W_OK | X_OK) == 0) {
        base = "/dev/shm";
    }
    std::string name = (base / "slime-simulate-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) {
        error = "cannot make a folder in " + base.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    return ScratchFolder(name);
}

ScratchFolder::ScratchFolder(ScratchFolder&& other) noexcept : path_(std::move(other.path_)) {
    other.path_.clear();
}

ScratchFolder::~ScratchFolder() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace slime
