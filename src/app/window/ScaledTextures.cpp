#include "app/window/ScaledTextures.h"

#include <iterator>

namespace slime {
namespace {

// A copy is kept this many frames after it was last drawn: long enough that a picture drawn
// again now and then (only when something near it changed) is not scaled again each time.
constexpr std::uint64_t keptFrames = 300;
// Beyond this a picture is stretched as it is rather than copied (a zoom far past the screen).
constexpr int largestCopy = 4096;

}  // namespace

SDL_Texture* ScaledTextures::at(SDL_Texture& texture, std::uint64_t stamp, int w, int h) {
    int width = 0;
    int height = 0;
    if (SDL_QueryTexture(&texture, nullptr, nullptr, &width, &height) != 0 ||
        (width == w && height == h) || w > largestCopy || h > largestCopy) {
        return &texture;
    }
    Copy& copy = copies_[Key{&texture, stamp, w, h}];
    if (!copy.texture) {
        copy.texture = scale(texture, w, h);
    }
    copy.lastFrame = frame_;
    return copy.texture ? copy.texture.get() : &texture;
}

TextureHandle ScaledTextures::scale(SDL_Texture& texture, int w, int h) {
    TextureHandle copy(
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
    if (!copy) {
        return copy;
    }
    SDL_Texture* const target = SDL_GetRenderTarget(&renderer_);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(&texture, &blend);
    if (SDL_SetRenderTarget(&renderer_, copy.get()) != 0) {
        return nullptr;
    }
    // The picture's own pixels, alpha included, neither blended nor tinted: the tint and the
    // blending come when the copy is drawn.
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 0);
    SDL_RenderClear(&renderer_);
    SDL_SetTextureBlendMode(&texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(&texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(&texture, 255);
    SDL_RenderCopy(&renderer_, &texture, nullptr, nullptr);
    SDL_SetTextureBlendMode(&texture, blend);
    SDL_SetRenderTarget(&renderer_, target);
    SDL_SetTextureBlendMode(copy.get(), blend);
    return copy;
}

void ScaledTextures::endFrame() {
    std::erase_if(copies_,
                  [this](const auto& item) { return frame_ - item.second.lastFrame > keptFrames; });
    ++frame_;
}

}  // namespace slime
