#pragma once

#include <cstdint>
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
    std::uint64_t stamp = 0;  // differs for every loading of any picture
};

// The pictures under the data folder's sprites/, loaded when first drawn and kept while they
// are drawn: one not drawn for a few seconds is freed, and loaded again when it shows again
// (each boss has its own picture, which would otherwise stay for the rest of the game). A
// picture that is missing or unreadable shows as a magenta and black checker with its name,
// and is reported once.
class SpriteTextures {
public:
    // Frames a picture is kept after it was last drawn.
    static constexpr std::uint64_t keptFrames = 600;

    SpriteTextures(SDL_Renderer& renderer, std::string folder, FontBook& fonts,
                   std::ostream& report);

    // Never without a texture unless the renderer cannot make one at all.
    SpriteImage get(const std::string& name);
    // Frees the pictures not drawn in the last keptFrames calls.
    void endFrame();
    // Pictures held now, placeholders included.
    std::size_t heldCount() const { return textures_.size(); }

private:
    struct Held {
        TextureHandle texture;
        std::uint64_t stamp = 0;
        std::uint64_t lastFrame = 0;
        bool placeholder = false;  // kept: its fault is reported once
    };

    SpriteImage load(const std::string& name);
    SpriteImage placeholder(const std::string& name, const std::string& why);
    SpriteImage hold(const std::string& name, TextureHandle texture, bool placeholder);

    SDL_Renderer& renderer_;
    std::string folder_;
    FontBook& fonts_;
    std::ostream& report_;
    std::map<std::string, Held, std::less<>> textures_;
    std::uint64_t frame_ = 0;
};

}  // namespace slime
