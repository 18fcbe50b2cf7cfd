#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace slime {

// A folder of its own for temporary files (in memory where the system offers it), removed with
// everything in it when the object goes: each simulated run keeps its store there.
class ScratchFolder {
public:
    // Null with the reason in `error` when no folder could be made.
    static std::optional<ScratchFolder> make(std::string& error);
    ScratchFolder(ScratchFolder&& other) noexcept;
    ScratchFolder& operator=(ScratchFolder&&) = delete;
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    explicit ScratchFolder(std::filesystem::path path) : path_(std::move(path)) {}

    std::filesystem::path path_;
};

}  // namespace slime
