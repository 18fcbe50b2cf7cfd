#pragma once

#include <string>

namespace slime {

// `text` with control characters shown as '?', so what a file brings (a name, a key, a
// library's error that repeats one) cannot break a one-line message or reach the terminal.
inline std::string oneLine(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) out += (c < 0x20 || c == 0x7f) ? '?' : static_cast<char>(c);
    return out;
}

// `text` in double quotes, as oneLine() shows it.
inline std::string oneLineQuoted(const std::string& text) { return "\"" + oneLine(text) + "\""; }

}  // namespace slime
