#pragma once

#include <cctype>
#include <filesystem>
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

// The same with the folder resolved: opened with SQLITE_OPEN_NOFOLLOW, which refuses a symbolic
// link anywhere in the path, SQLite then refuses one only in the file's own name (a player may
// keep the game's folder behind a link; the store never follows one in place of its file).
inline std::string sqliteFileUriInRealFolder(const std::string& path) {
    const std::filesystem::path file(path);
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::weakly_canonical(
        file.parent_path().empty() ? "." : file.parent_path(), ec);
    return sqliteFileUri(ec ? path : (folder / file.filename()).string());
}

}  // namespace slime
