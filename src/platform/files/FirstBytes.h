#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace slime {

// Up to `size` bytes from the start of the regular file at `path`, never through a symbolic
// link and never waiting on a pipe planted under that name; nullopt (errno set) when it cannot
// be opened or is no regular file.
std::optional<std::string> firstBytes(const std::string& path, std::size_t size);

}  // namespace slime
