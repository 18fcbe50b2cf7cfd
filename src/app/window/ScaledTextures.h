#pragma once

#include <cstdint>
#include <map>
#include <tuple>

#include "app/window/SdlHandles.h"

namespace slime {

// Textures at the size they are drawn. A software renderer scales a clipped copy from the
// clipped part of the texture, so a pixel comes out a little differently for each clip; a
// copy scaled once, whole, and then drawn unscaled gives every pixel the same colour whatever
// the clip. It also spares the renderer scaling the same picture every frame.
class ScaledTextures {
public:
    explicit ScaledTextures(SDL_Renderer& renderer) : renderer_(renderer) {}

    // What to draw for `texture` (whose content is `stamp`) in a `w` x `h` rectangle: the
    // texture itself when it has that size (or when no copy can be made, so it is stretched),
    // else a copy of that size.
    SDL_Texture* at(SDL_Texture& texture, std::uint64_t stamp, int w, int h);
    // Frees the copies no frame asked for in the last few seconds.
    void endFrame();

private:
    using Key = std::tuple<SDL_Texture*, std::uint64_t, int, int>;
    struct Copy {
        TextureHandle texture;
        std::uint64_t lastFrame = 0;
    };

    TextureHandle scale(SDL_Texture& texture, int w, int h);

    SDL_Renderer& renderer_;
    std::map<Key, Copy> copies_;
    std::uint64_t frame_ = 0;
};

}  // namespace slime
