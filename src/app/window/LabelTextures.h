#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "app/window/SdlHandles.h"
#include "platform/engine/Vec2.h"
#include "platform/ui/Label.h"

namespace slime {

class FontBook;

// A label drawn into a texture: the laid-out text, lines aligned inside a box.
struct LabelImage {
    SDL_Texture* texture = nullptr;  // null when there is nothing to draw
    int width = 0;                   // pixels at the scale it was drawn for
    int height = 0;
    // Pixels an outline adds on every side: the text's box starts this far into the image.
    int pad = 0;
    std::uint64_t stamp = 0;  // differs for every drawing of any label
};

// Texts are drawn once and kept while their label shows them: a label is drawn again only
// when its runs, its alignment, its box or the drawing scale change. Game code rewrites many
// labels every frame with the same text (a new version of the same runs), which costs no
// drawing. A text that does not fit its box is drawn smaller, as TextFit says.
class LabelTextures {
public:
    LabelTextures(SDL_Renderer& renderer, FontBook& fonts);

    // `scale`: pixels per label unit; `box`: the label's size in pixels, a width of 0 for no
    // wrapping, a height of 0 for any height. The image is at least the box's width wide, so
    // it aligns with the box.
    LabelImage get(const Label& label, float scale, Vec2 box);
    // Frees what no label drew since the last call (labels that went away or were hidden).
    void endFrame();

    // Labels drawn again (not taken from the cache) since the window started.
    std::uint64_t drawnCount() const { return drawn_; }

private:
    struct Entry {
        std::vector<TextRun> runs;
        Color outline;
        Label::HorizontalAlign horizontal = Label::HorizontalAlign::centre;
        float scale = 0;
        Vec2 box;
        TextureHandle texture;
        int width = 0;
        int height = 0;
        int pad = 0;
        std::uint64_t stamp = 0;
        bool used = false;
        bool drawn = false;
    };

    void render(const Label& label, Entry& entry);

    SDL_Renderer& renderer_;
    FontBook& fonts_;
    std::unordered_map<const Label*, Entry> entries_;
    std::uint64_t drawn_ = 0;
};

}  // namespace slime
