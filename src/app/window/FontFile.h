#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "app/window/SdlHandles.h"

namespace slime {

// A font file mapped into memory once, read only: every size and style is opened from the
// same bytes, which FreeType reads in place. Opened from the file, each size would seek and
// read the file again for every glyph it draws, a good part of the window's start.
class FontFile {
public:
    // Nothing when the file cannot be opened or mapped.
    static std::optional<FontFile> map(const std::string& path);
    FontFile(FontFile&& other) noexcept;
    FontFile& operator=(FontFile&& other) noexcept;
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;
    ~FontFile();

    // The file's first face at that pixel size; null when FreeType cannot read it. The font
    // reads the mapping: it must be closed before this object goes.
    FontHandle open(int pixelSize) const;

private:
    FontFile(void* data, std::size_t size) : data_(data), size_(size) {}

    void* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace slime
