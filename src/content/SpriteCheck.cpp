#include "content/SpriteCheck.h"

#include <regex>

#include "platform/text/OneLineText.h"

namespace slime {

namespace fs = std::filesystem;

SpriteCheck::SpriteCheck(const std::string& dir) : folder_(fs::path(dir) / "sprites") {
    std::error_code error;
    for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
        if (it->path().extension() == ".png") {
            hasPictures_ = true;
            break;
        }
    }
}

void SpriteCheck::check(const DataEntry& entry, const char* field,
                        const std::string& sprite) const {
    static const std::regex plainName("[a-z0-9_]+\\.png");
    if (!std::regex_match(sprite, plainName)) {
        entry.fail(field,
                   oneLineQuoted(sprite) + " is not a picture name of the form [a-z0-9_]+.png");
    }
    std::error_code error;
    if (hasPictures_ && !fs::is_regular_file(folder_ / sprite, error)) {
        entry.fail(field, oneLineQuoted(sprite) + " is not in " + folder_.string());
    }
}

}  // namespace slime
