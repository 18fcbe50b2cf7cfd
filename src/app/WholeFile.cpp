/*
 * Supplies replaceThrough with the step that writes all the bytes to the descriptor it gets, and
 * words a failed write with the path.
 */
#include "app/WholeFile.h"

#include "platform/files/ReplaceThrough.h"
#include "platform/text/OneLineText.h"

namespace slime {

bool writeWholeFile(const std::string& path, const std::string& text, std::string& error) {
    return replaceThrough(
        path,
        [&](int fd, std::string& why) {
            if (writeAllBytes(fd, text)) return true;
            why = "cannot write " + oneLineQuoted(path);
            return false;
        },
        error);
}

}  // namespace slime
