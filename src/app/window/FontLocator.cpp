/*
 * Collects the paths of fonts present on this machine, in order of preference. The order matters
 * to FontBook, which takes the first file it can open as its main face. At most one file comes
 * from the setting or the CJK list, followed by every fallback that exists; with none present the
 * list is empty.
 */
#include "app/window/FontLocator.h"

#include <array>
#include <filesystem>

namespace slime {
namespace {

namespace fs = std::filesystem;

// Debian's packages first (fonts-wqy-microhei is the one the project installs).
constexpr std::array cjkFonts = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
    "/usr/share/fonts/truetype/arphic/uming.ttc",
    "/System/Library/Fonts/PingFang.ttc",
};

constexpr std::array fallbackFonts = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
    "/usr/share/fonts/truetype/freefont/FreeSans.ttf",
};

bool isFile(const std::string& path) {
    std::error_code error;
    // The overload with an error code does not throw, so a path that cannot be examined simply
    // counts as no file.
    return fs::is_regular_file(path, error);
}

}  // namespace

std::vector<std::string> FontLocator::find(const char* setting, std::string* report) {
    std::vector<std::string> files;
    // An unset or empty setting is passed over without a report.
    if (setting != nullptr && *setting != '\0') {
        if (isFile(setting)) {
            files.emplace_back(setting);
        } else if (report != nullptr) {
            *report = std::string("SLIME_FONT names no font file: '") + setting + "'";
        }
    }
    for (const char* path : cjkFonts) {
        // The emptiness test does two jobs: a valid setting switches this list off, and the first
        // hit ends the search.
        if (files.empty() && isFile(path)) {
            files.emplace_back(path);
        }
    }
    for (const char* path : fallbackFonts) {
        if (isFile(path)) {
            files.emplace_back(path);
        }
    }
    return files;
}

}  // namespace slime
