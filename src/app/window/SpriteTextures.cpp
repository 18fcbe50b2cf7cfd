/*
 * Serves pictures by name from a map of textures, loading on the first request. Success and
 * failure both end in hold, which stores the entry, so a name that failed is found next time and
 * not tried again. The frame counter ties get to endFrame: get marks an entry with the current
 * frame, and endFrame, due once after each frame's drawing, frees stale entries and moves the
 * counter on.
 */
#include "app/window/SpriteTextures.h"

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <ostream>

#include "app/window/DrawList.h"
#include "app/window/FontBook.h"

namespace slime {
namespace {

constexpr int placeholderSide = 128;
constexpr int checkerSquare = 16;
constexpr int placeholderTextSize = 14;

// Only a plain file name inside the folder: a name from the data never reaches elsewhere.
bool plainFileName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name != "." && name != "..";
}

}  // namespace

// The renderer, the fonts and the report stream are kept as references, so they must outlive this
// object.
SpriteTextures::SpriteTextures(SDL_Renderer& renderer, std::string folder, FontBook& fonts,
                               std::ostream& report)
    : renderer_(renderer), folder_(std::move(folder)), fonts_(fonts), report_(report) {}

// The texture returned is borrowed: the map owns it, and it is gone once endFrame drops the entry.
SpriteImage SpriteTextures::get(const std::string& name) {
    auto found = textures_.find(name);
    if (found == textures_.end()) {
        return load(name);
    }
    Held& held = found->second;
    held.lastFrame = frame_;
    SpriteImage image{held.texture.get(), 0, 0, held.stamp};
    if (image.texture != nullptr) {
        SDL_QueryTexture(image.texture, nullptr, nullptr, &image.width, &image.height);
    }
    return image;
}

void SpriteTextures::endFrame() {
    // A picture last drawn in frame 10 survives the end of frame 610 (600 is not over keptFrames)
    // and goes at the end of frame 611.
    std::erase_if(textures_, [this](const auto& item) {
        return !item.second.placeholder && frame_ - item.second.lastFrame > keptFrames;
    });
    ++frame_;
}

SpriteImage SpriteTextures::hold(const std::string& name, TextureHandle texture, bool placeholder) {
    SpriteImage image;
    if (texture) {
        image.texture = texture.get();
        SDL_QueryTexture(image.texture, nullptr, nullptr, &image.width, &image.height);
        image.stamp = DrawList::newStamp();
    }
    // A null texture is stored too, so later calls return an empty image without another try or
    // report.
    textures_.insert_or_assign(name, Held{std::move(texture), image.stamp, frame_, placeholder});
    return image;
}

SpriteImage SpriteTextures::load(const std::string& name) {
    if (!plainFileName(name)) {
        return placeholder(name, "not a file name inside the sprites folder");
    }
    const std::string path = (std::filesystem::path(folder_) / name).string();
    SurfaceHandle surface(IMG_Load(path.c_str()));
    if (!surface) {
        // The error text is copied into a string here, before later SDL calls can overwrite it.
        return placeholder(name, IMG_GetError());
    }
    TextureHandle texture(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
    if (!texture) {
        return placeholder(name, SDL_GetError());
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return hold(name, std::move(texture), false);
}

SpriteImage SpriteTextures::placeholder(const std::string& name, const std::string& why) {
    report_ << "slime: picture '" << name << "' cannot be shown (" << why
            << "); drawing a placeholder\n";
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, placeholderSide, placeholderSide, 32,
                                                         SDL_PIXELFORMAT_ARGB8888));
    if (surface) {
        for (int y = 0; y < placeholderSide; y += checkerSquare) {
            for (int x = 0; x < placeholderSide; x += checkerSquare) {
                // Squares alternate both ways: (0,0) gives 0, magenta; (16,0) gives 1, black;
                // (16,16) gives 2, magenta again.
                const bool magenta = ((x + y) / checkerSquare) % 2 == 0;
                const SDL_Rect square{x, y, checkerSquare, checkerSquare};
                SDL_FillRect(surface.get(), &square, magenta ? 0xFFFF00FF : 0xFF000000);
            }
        }
        const SDL_Rect strip{0, placeholderSide / 2 - 14, placeholderSide, 28};
        SDL_FillRect(surface.get(), &strip, 0xFF000000);
        const TextStyle style{placeholderTextSize, false, false};
        const int textWidth = static_cast<int>(fonts_.width(name, style));
        // A name 100 pixels wide starts at 14; one wider than the picture starts at 2, so its
        // beginning stays readable.
        fonts_.draw(*surface, name, style, Color{255, 255, 255, 255},
                    std::max(2, (placeholderSide - textWidth) / 2), placeholderSide / 2 + 5);
        return hold(name, TextureHandle(SDL_CreateTextureFromSurface(&renderer_, surface.get())),
                    true);
    }
    return hold(name, nullptr, true);
}

}  // namespace slime
