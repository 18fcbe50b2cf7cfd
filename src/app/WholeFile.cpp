/*
 * Writes the text to a `.partial` sibling and renames it over the target, removing the sibling on
 * failure.
 */
#include "app/WholeFile.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/text/OneLineText.h"

namespace slime {

namespace fs = std::filesystem;

bool writeWholeFile(const std::string& path, const std::string& text, std::string& error) {
    const std::string temporary = path + ".partial";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing first brings buffered write errors to light before the check.
        out.flush();
        if (!out) {
            error = "cannot write " + oneLineQuoted(path);
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return false;
        }
    }
    // The stream's scope has ended, so the file is closed before it is renamed.
    std::error_code ec;
    fs::rename(temporary, path, ec);
    if (ec) {
        error = "cannot write " + oneLineQuoted(path) + " (" + ec.message() + ")";
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace slime
