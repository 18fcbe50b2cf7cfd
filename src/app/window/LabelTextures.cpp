/*
 * Draws a label's text into a texture and keeps it, keyed by the label's address, until what it
 * shows changes. get compares the label with what its entry recorded at the last drawing and calls
 * render only on a difference; render lays the text out, paints it on a surface in memory and
 * turns that into a texture. endFrame drops the entries that no get touched, so it has to run
 * after the frame's last get. The entry owns the texture; a LabelImage only borrows it until the
 * label is drawn again or its entry is dropped.
 */
#include "app/window/LabelTextures.h"

#include <algorithm>
#include <cmath>

#include "app/window/DrawList.h"
#include "app/window/FontBook.h"
#include "platform/ui/TextLayout.h"

namespace slime {
namespace {

// Larger texts are cut: no label may ask for a texture the renderer cannot make.
constexpr int largestSide = 4096;

float alignShare(Label::HorizontalAlign align) {
    switch (align) {
        case Label::HorizontalAlign::left:
            return 0;
        case Label::HorizontalAlign::right:
            return 1;
        case Label::HorizontalAlign::centre:
            break;
    }
    return 0.5f;
}

int outlinePixels(const TextStyle& style) {
    return std::max(1, static_cast<int>(std::lround(style.pixelSize * Label::outlineShare)));
}

}  // namespace

LabelTextures::LabelTextures(SDL_Renderer& renderer, FontBook& fonts)
    : renderer_(renderer), fonts_(fonts) {}

LabelImage LabelTextures::get(const Label& label, float scale, Vec2 box) {
    Entry& entry = entries_[&label];
    entry.used = true;
    const bool sameBox =
        entry.scale == scale && entry.box == box && entry.horizontal == label.horizontal;
    // The runs are compared, not only the version: a label freed at the end of a frame may
    // leave its address to a new label of the same version.
    if (!sameBox || entry.runs != label.runs() || entry.outline != label.outline() ||
        !entry.drawn) {
        entry.runs = label.runs();
        entry.outline = label.outline();
        entry.scale = scale;
        entry.box = box;
        entry.horizontal = label.horizontal;
        render(label, entry);
        // Set even when render made no texture, so an empty label or a failed drawing is not tried
        // again until something it depends on changes.
        entry.drawn = true;
        entry.stamp = DrawList::newStamp();
        ++drawn_;
    }
    return {entry.texture.get(), entry.width, entry.height, entry.pad, entry.stamp};
}

void LabelTextures::render(const Label& label, Entry& entry) {
    // Cleared first, so each early return below leaves an empty image rather than the previous
    // text.
    entry.texture.reset();
    entry.width = 0;
    entry.height = 0;
    entry.pad = 0;
    const float boxWidth = entry.box.x;
    const float k = TextLayout::fitFactor(label.runs(), entry.scale, entry.box, fonts_);
    const TextBlock block = TextLayout::lay(label.runs(), entry.scale * k, boxWidth, fonts_);
    const int textWidth = static_cast<int>(std::ceil(std::max(block.width, boxWidth)));
    const int textHeight = static_cast<int>(std::ceil(block.height));
    if (textWidth <= 0 || textHeight <= 0 || block.width <= 0) {
        return;
    }
    // Pieces may differ in size, and the widest rim must fit on every side.
    int pad = 0;
    if (label.outlined()) {
        for (const TextLine& line : block.lines) {
            for (const TextPiece& piece : line.pieces)
                pad = std::max(pad, outlinePixels(piece.style));
        }
    }
    // The cap leaves the text's position alone, so what lies past 4096 pixels is lost at the right
    // and the bottom.
    const int width = std::min(largestSide, textWidth + 2 * pad);
    const int height = std::min(largestSide, textHeight + 2 * pad);
    SurfaceHandle surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        return;
    }
    SDL_FillRect(surface.get(), nullptr, 0);
    const float share = alignShare(label.horizontal);
    // Every rim first, so that no rim covers the strokes of a neighbouring piece.
    for (const bool rims : {true, false}) {
        if (rims && !label.outlined()) {
            continue;
        }
        for (const TextLine& line : block.lines) {
            // For a 120 pixel line in a 200 pixel box with a pad of 2, left starts at 2, centre at
            // 42 and right at 82.
            const float lineX =
                static_cast<float>(pad) + (static_cast<float>(textWidth) - line.width) * share;
            for (const TextPiece& piece : line.pieces) {
                const Color color = rims ? label.outline() : label.runs()[piece.run].color;
                fonts_.draw(
                    *surface, piece.text, piece.style, color,
                    static_cast<int>(std::lround(lineX + piece.x)),
                    static_cast<int>(std::lround(static_cast<float>(pad) + line.y + line.ascent)),
                    rims ? outlinePixels(piece.style) : 0);
            }
        }
    }
    entry.texture.reset(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
    if (entry.texture) {
        SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
        entry.width = width;
        entry.height = height;
        entry.pad = pad;
    }
}

void LabelTextures::endFrame() {
    // Erasing comes before the flags are cleared; the other way round every entry would go. A key
    // may point to a label already freed, so it is not followed here.
    std::erase_if(entries_, [](const auto& item) { return !item.second.used; });
    for (auto& [label, entry] : entries_) {
        entry.used = false;
    }
}

}  // namespace slime
