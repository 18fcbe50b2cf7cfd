/*
 * Maps a font file read-only and opens fonts of different sizes over the same bytes. One object
 * owns a mapping at a time: a move passes it on, and the destructor releases it.
 */
#include "app/window/FontFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace slime {

std::optional<FontFile> FontFile::map(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat status {};
    void* data = MAP_FAILED;
    // mmap refuses a length of zero, so an empty file ends as "nothing" without being tried.
    if (::fstat(fd, &status) == 0 && status.st_size > 0) {
        data = ::mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, fd,
                      0);
    }
    ::close(fd);  // the mapping stays without it
    if (data == MAP_FAILED) {
        return std::nullopt;
    }
    return FontFile(data, static_cast<std::size_t>(status.st_size));
}

// The source is left null, so only one of the two objects unmaps the bytes.
FontFile::FontFile(FontFile&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

FontFile& FontFile::operator=(FontFile&& other) noexcept {
    // The old mapping passes to `other`, whose destructor unmaps it; assigning an object to itself
    // changes nothing.
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    return *this;
}

FontFile::~FontFile() {
    if (data_ != nullptr) {
        ::munmap(data_, size_);
    }
}

FontHandle FontFile::open(int pixelSize) const {
    SDL_RWops* bytes = SDL_RWFromConstMem(data_, static_cast<int>(size_));
    // The font frees its reader when it is closed (or at once, when it cannot be opened).
    return bytes != nullptr ? FontHandle(TTF_OpenFontIndexRW(bytes, 1, pixelSize, 0)) : nullptr;
}

}  // namespace slime
