/*
 * Checks a picture name in two steps: its form first, then its presence in the sprites folder,
 * which is tested only if the constructor found a .png there.
 */
#include "content/SpriteCheck.h"

#include <algorithm>
#include <string_view>

#include "platform/text/OneLineText.h"

namespace slime {

namespace fs = std::filesystem;

namespace {

// [a-z0-9_]+\.png: no folders, no dots, one case, so the name means the same file everywhere.
bool isPlainPictureName(std::string_view name) {
    constexpr std::string_view suffix = ".png";
    // The size test refuses a bare ".png"; "slime_01.png" goes on as "slime_01".
    if (name.size() <= suffix.size() || !name.ends_with(suffix)) return false;
    name.remove_suffix(suffix.size());
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

}  // namespace

SpriteCheck::SpriteCheck(const std::string& dir) : folder_(fs::path(dir) / "sprites") {
    std::error_code error;
    // With the error code a missing folder throws nothing: the loop does not run and hasPictures_
    // stays false.
    for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
        if (it->path().extension() == ".png") {
            hasPictures_ = true;
            break;
        }
    }
}

void SpriteCheck::check(const DataEntry& entry, const char* field,
                        const std::string& sprite) const {
    if (!isPlainPictureName(sprite)) {
        entry.fail(field,
                   oneLineQuoted(sprite) + " is not a picture name of the form [a-z0-9_]+.png");
    }
    std::error_code error;
    // A failed file query gives false and so counts as a missing picture.
    if (hasPictures_ && !fs::is_regular_file(folder_ / sprite, error)) {
        entry.fail(field, oneLineQuoted(sprite) + " is not in " + folder_.string());
    }
}

}  // namespace slime
