#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "app/window/FontFile.h"
#include "app/window/SdlHandles.h"
#include "platform/ui/Color.h"
#include "platform/ui/TextMetrics.h"

namespace slime {

// The fonts text is measured and drawn with, opened on demand per pixel size and style. Each
// character is drawn with the first face that has a glyph for it, so a symbol the Chinese
// font lacks still shows. Without any usable face text measures as nothing and draws nothing.
class FontBook : public TextMetrics {
public:
    // The first file is the main face; the rest fill in missing glyphs. Needs TTF_Init.
    explicit FontBook(const std::vector<std::string>& files);

    bool usable() const { return !faces_.empty(); }

    float width(std::string_view utf8, const TextStyle& style) override;
    float lineHeight(const TextStyle& style) override;
    float ascent(const TextStyle& style) override;

    // Blends the text onto an ARGB8888 surface, its baseline at y = `baseline`. With `outline`
    // pixels above 0 it blends the glyphs' rim of that thickness instead, where the text drawn
    // over it afterwards leaves it showing around every stroke.
    void draw(SDL_Surface& target, std::string_view utf8, const TextStyle& style, Color color,
              int x, int baseline, int outline = 0);

private:
    // Stretches of the text that one face draws: (face index, text).
    std::vector<std::pair<std::size_t, std::string_view>> segments(std::string_view utf8);
    std::size_t faceFor(char32_t c);
    TTF_Font* font(std::size_t face, const TextStyle& style, int outline = 0);

    std::vector<FontFile> faces_;  // before the fonts that read them, so they go after
    std::map<std::tuple<std::size_t, int, bool, bool, int>, FontHandle> open_;
};

}  // namespace slime
