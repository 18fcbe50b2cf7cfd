#pragma once

#include <filesystem>
#include <string>

#include "content/DataEntry.h"

namespace slime {

// The pictures designer data may name: a plain file name of the form [a-z0-9_]+.png. Until the
// data folder's sprites/ holds pictures any such name passes; once it does, the file must be there.
class SpriteCheck {
public:
    explicit SpriteCheck(const std::string& dir);

    // Fails `entry`'s `field` when `sprite` is not a usable picture name.
    void check(const DataEntry& entry, const char* field, const std::string& sprite) const;

private:
    std::filesystem::path folder_;
    bool hasPictures_ = false;
};

}  // namespace slime
