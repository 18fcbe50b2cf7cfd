#pragma once

#include <fstream>
#include <iterator>
#include <string>

namespace slime {

// The bytes of a file; empty when it cannot be read.
inline std::string contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace slime
