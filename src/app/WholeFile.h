#pragma once

#include <string>

namespace slime {

// Writes `text` through a temporary of its own beside `path` (never a link planted there) and
// renames it into place, so a cut-short write never leaves half a file under the name and an
// existing file is replaced only by a complete one. False with a one-line `error` naming the
// file when it cannot be written.
bool writeWholeFile(const std::string& path, const std::string& text, std::string& error);

}  // namespace slime
