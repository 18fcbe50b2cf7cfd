#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "Rgba.h"

namespace slime::sprites {

// A slime's or a tile's look comes from its file name: the words in it, or else its hash, so the
// same name always gives the same pixels.
// One of a small palette, by the name's hash.
Rgba hashColor(const std::string& name);
bool named(const std::string& name, const char* word);

// A body colour for the pictures whose name holds `word`.
struct WordColor {
    const char* word;
    std::uint32_t body;
};
// The colour of the first entry whose word the name holds, if any (more specific words first).
std::optional<Rgba> colorOfWord(const std::string& name, std::span<const WordColor> table);

}  // namespace slime::sprites
