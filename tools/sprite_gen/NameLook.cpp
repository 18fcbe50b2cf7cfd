/*
 * Turns a picture's name into a colour, either through the first table word found in it or through
 * a hash of its bytes that picks a palette entry.
 */
#include "NameLook.h"

#include <array>

namespace slime::sprites {

namespace {

std::uint32_t hashOf(const std::string& text) {
    std::uint32_t h = 2166136261u;  // FNV-1a: stable across runs and machines
    // Read as unsigned, so that bytes above 127 do not sign-extend where char is signed, which
    // would change the hash between platforms.
    for (unsigned char c : text) {
        h = (h ^ c) * 16777619u;
    }
    return h;
}

}  // namespace

Rgba hashColor(const std::string& name) {
    static const std::array<std::uint32_t, 8> palette = {0xe0565b, 0x4fa3e0, 0x6cc644, 0xf5a623,
                                                         0x9b59b6, 0x1abc9c, 0xe67e22, 0x34495e};
    return hex(palette[hashOf(name) % palette.size()]);
}

bool named(const std::string& name, const char* word) {
    return name.find(word) != std::string::npos;
}

std::optional<Rgba> colorOfWord(const std::string& name, std::span<const WordColor> table) {
    for (const WordColor& entry : table) {
        if (named(name, entry.word)) {
            return hex(entry.body);
        }
    }
    return std::nullopt;
}

}  // namespace slime::sprites
