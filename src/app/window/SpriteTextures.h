#pragma once

#include <iosfwd>
#include <map>
#include <string>

#include "app/window/SdlHandles.h"

namespace slime {

class FontBook;

struct SpriteImage {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

// The pictures under the data folder's sprites/, loaded once each. A picture that is missing
// or unreadable shows as a magenta and black checker with its name, and is reported once.
class SpriteTextures {
public:
    SpriteTextures(SDL_Renderer& renderer, std::string folder, FontBook& fonts,
                   std::ostream& report);

    // Never without a texture unless the renderer cannot make one at all.
    SpriteImage get(const std::string& name);

private:
    SpriteImage load(const std::string& name);
    SpriteImage placeholder(const std::string& name, const std::string& why);

    SDL_Renderer& renderer_;
    std::string folder_;
    FontBook& fonts_;
    std::ostream& report_;
    std::map<std::string, TextureHandle, std::less<>> textures_;
};

}  // namespace slime
