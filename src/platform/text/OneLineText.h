#pragma once

#include <string>

namespace slime {

// `text` in double quotes with control characters shown as '?', so a file name or a key read
// from a file cannot break a one-line message.
inline std::string oneLineQuoted(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) out += (c < 0x20 || c == 0x7f) ? '?' : static_cast<char>(c);
    return out + "\"";
}

}  // namespace slime
