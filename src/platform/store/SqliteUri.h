#pragma once

#include <cctype>
#include <string>

namespace slime {

// `path` as a SQLite "file:" URI (opened with SQLITE_OPEN_URI), so characters such as '?',
// '#' and '%' in a file name stay part of the name.
inline std::string sqliteFileUri(const std::string& path) {
    static const char* const kHex = "0123456789ABCDEF";
    // An absolute path gets an empty authority ("file:///…"), so a leading "//" stays a path.
    std::string uri = path.starts_with('/') ? "file://" : "file:";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri;
}

}  // namespace slime
