/*
 * Walks object trees and turns pictures, sliders and labels into entries of a DrawList. Control
 * goes from draw to drawNode, which recurses, and each kind of drawing ends in copy, the one place
 * that applies the Look and adds an entry. Look and clip are handed down by value, so what a node
 * changes reaches its subtree but not its siblings. The viewport, the list and the current layer's
 * top are members that draw sets before it walks, so the other methods work only during a draw.
 */
#include "app/window/UiPainter.h"

#include <algorithm>
#include <cmath>

#include "app/window/LabelTextures.h"
#include "app/window/SpriteTextures.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Material.h"
#include "platform/ui/OverlayLayer.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"

namespace slime {
namespace {

constexpr SDL_Color sliderTrack{43, 47, 58, 255};
constexpr SDL_Color sliderFill{123, 211, 90, 255};
constexpr SDL_Color sliderKnob{250, 250, 250, 255};

// Labels are drawn for their scale rounded to a quarter, so a label tweening its scale is
// drawn again a few times, not every frame; the texture is stretched the rest of the way.
constexpr float labelScaleStep = 0.25f;

// Rounds to the nearest and stays within a byte: 123 at 0.55 is 67.65 and becomes 68.
Uint8 times(Uint8 channel, float k) {
    return static_cast<Uint8>(std::clamp(std::lround(channel * k), 0L, 255L));
}

SDL_FRect toFRect(const Rect& r) { return {r.x, r.y, r.w, r.h}; }

// Rounds the edges outwards, not the size, so partly covered pixels stay inside: x 10.4 with width
// 5.2 ends at 15.6 and gives left 10, width 6.
SDL_Rect enclosing(const SDL_FRect& r) {
    const int left = static_cast<int>(std::floor(r.x));
    const int top = static_cast<int>(std::floor(r.y));
    return {left, top, static_cast<int>(std::ceil(r.x + r.w)) - left,
            static_cast<int>(std::ceil(r.y + r.h)) - top};
}

// Areas that only share an edge with the clip do not count, nor do empty ones.
bool touches(const SDL_FRect& area, const SDL_Rect& clip) {
    return area.w > 0 && area.h > 0 && area.x < clip.x + clip.w && area.x + area.w > clip.x &&
           area.y < clip.y + clip.h && area.y + area.h > clip.y;
}

// The part of the free space that goes before the text: none, half or all of it.
float share(Label::HorizontalAlign align) {
    return align == Label::HorizontalAlign::left    ? 0
           : align == Label::HorizontalAlign::right ? 1
                                                    : 0.5f;
}

float share(Label::VerticalAlign align) {
    return align == Label::VerticalAlign::top      ? 0
           : align == Label::VerticalAlign::bottom ? 1
                                                   : 0.5f;
}

}  // namespace

UiPainter::UiPainter(SpriteTextures& sprites, LabelTextures& labels)
    : sprites_(sprites), labels_(labels) {}

void UiPainter::draw(GameObject& root, const Viewport& viewport, DrawList& out) {
    GameObject* const roots[]{&root};
    draw(roots, viewport, out);
}

void UiPainter::draw(std::span<GameObject* const> roots, const Viewport& viewport, DrawList& out) {
    viewport_ = &viewport;
    out_ = &out;
    // Nothing of the game shows in the bars beside the canvas.
    const SDL_Rect canvas = enclosing(toFRect(viewport.canvasPixels()));
    for (GameObject* root : roots) {
        if (!root->overlay) {
            layerTop_ = root;
            drawNode(*root, Look{}, canvas);
        }
    }
    for (GameObject* popup : OverlayLayer::popupsOf(roots)) {
        // drawNode turns away overlay objects other than layerTop_, so the popup must be set here
        // first. It starts with a fresh Look and the whole canvas, free of its parents' fading and
        // clipping.
        layerTop_ = popup;
        drawNode(*popup, Look{}, canvas);
    }
    layerTop_ = nullptr;
}

void UiPainter::drawNode(const GameObject& node, Look look, const SDL_Rect& clip) {
    // A subtree faded out all the way draws nothing.
    if (!node.active || node.isDestroyed() || (node.overlay && &node != layerTop_) ||
        node.drawnOpacity() <= 0) {
        return;
    }
    const SDL_FRect area = toFRect(viewport_->toPixels(node.worldRect()));
    look.a *= node.drawnOpacity();
    if (const auto* button = node.getComponent<Button>()) {
        // Not interactable wins over pressed. The factors multiply into what came from above, so
        // they add up through nested buttons.
        const float k = !button->interactable ? 0.55f : button->pressed() ? 0.75f : 1.0f;
        look = {look.r * k, look.g * k, look.b * k, look.a * (button->interactable ? 1.0f : 0.8f)};
    }
    // Only the node's own drawing is skipped when it is out of sight; its children are still
    // visited, since they may reach outside its area.
    if (touches(area, clip)) {
        const auto* image = node.getComponent<Image>();
        if (image != nullptr) {
            drawImage(*image, area, look, clip);
        }
        if (const auto* slider = node.getComponent<Slider>()) {
            drawSlider(*slider, area, image != nullptr, look, clip);
        }
        if (const auto* label = node.getComponent<Label>()) {
            drawLabel(*label, area, look, clip);
        }
    }
    SDL_Rect inner = clip;
    const auto* scroll = node.getComponent<ScrollView>();
    if (scroll != nullptr && scroll->clipsChildren) {
        // Only the children get the narrower clip; the node's own picture was drawn with the outer
        // one. Intersecting with the clip handed down keeps a nested scroll view inside its outer
        // one.
        const SDL_Rect viewport = enclosing(area);
        if (!SDL_IntersectRect(&clip, &viewport, &inner)) {
            return;  // the whole viewport is outside what may be drawn
        }
    }
    for (const auto& child : node.children()) {
        drawNode(*child, look, inner);
    }
}

void UiPainter::fill(const SDL_FRect& area, SDL_Color color, Look look, const SDL_Rect& clip) {
    copy(nullptr, 0, area, color, look, clip);
}

void UiPainter::fillAround(const SDL_FRect& area, const Vec4& hole, SDL_Color color, Look look,
                           const SDL_Rect& clip) {
    // The hole is left, top, right, bottom on the canvas; nothing is drawn inside it.
    const SDL_FRect cut =
        toFRect(viewport_->toPixels({hole.x, hole.y, hole.z - hole.x, hole.w - hole.y}));
    const float right = area.x + area.w;
    const float bottom = area.y + area.h;
    // Clamping keeps the hole inside the area, and its far edges never come before its near ones.
    // A hole wholly outside shrinks to nothing, and the strips then cover the full area.
    const float cutTop = std::clamp(cut.y, area.y, bottom);
    const float cutBottom = std::clamp(cut.y + cut.h, cutTop, bottom);
    const float cutLeft = std::clamp(cut.x, area.x, right);
    const float cutRight = std::clamp(cut.x + cut.w, cutLeft, right);
    // Four strips that do not overlap, so a translucent colour is not blended twice. For an area
    // of 100 x 100 and a hole from (20,30) to (60,70) in pixels: top and bottom are 100 x 30, left
    // is 20 x 40, right is 40 x 40.
    fill({area.x, area.y, area.w, cutTop - area.y}, color, look, clip);
    fill({area.x, cutBottom, area.w, bottom - cutBottom}, color, look, clip);
    fill({area.x, cutTop, cutLeft - area.x, cutBottom - cutTop}, color, look, clip);
    fill({cutRight, cutTop, right - cutRight, cutBottom - cutTop}, color, look, clip);
}

void UiPainter::copy(SDL_Texture* texture, std::uint64_t stamp, const SDL_FRect& to,
                     SDL_Color color, Look look, const SDL_Rect& clip) {
    const SDL_Color modulated{times(color.r, look.r), times(color.g, look.g),
                              times(color.b, look.b), times(color.a, look.a)};
    // Alpha is tested after rounding, so a colour faded to below half a step adds no entry.
    if (modulated.a > 0) {
        out_->add({texture, to, modulated, clip, stamp});
    }
}

void UiPainter::drawImage(const Image& image, const SDL_FRect& area, Look look,
                          const SDL_Rect& clip) {
    const Color tint = image.tint;
    const auto* material = image.gameObject().getComponent<Material>();
    const auto hole =
        material != nullptr ? material->GetVector(Material::screenClipRect) : std::optional<Vec4>();
    // The hole counts only for a picture without a sprite; one with a sprite is drawn whole.
    if (image.sprite.empty() && hole) {
        fillAround(area, *hole, {tint.r, tint.g, tint.b, tint.a}, look, clip);
        return;
    }
    if (image.sprite.empty()) {
        fill(area, {tint.r, tint.g, tint.b, tint.a}, look, clip);
        return;
    }
    const SpriteImage sprite = sprites_.get(image.sprite);
    // The size check also guards the divisions below.
    if (sprite.texture == nullptr || sprite.width <= 0 || sprite.height <= 0) {
        return;
    }
    SDL_FRect to = area;
    if (image.preserveAspect) {
        // The smaller ratio fits both sides: a 200 x 100 sprite in a 100 x 100 area gets 0.5, is
        // drawn 100 x 50 and sits 25 down.
        const float k = std::min(area.w / static_cast<float>(sprite.width),
                                 area.h / static_cast<float>(sprite.height));
        to.w = static_cast<float>(sprite.width) * k;
        to.h = static_cast<float>(sprite.height) * k;
        to.x = area.x + (area.w - to.w) / 2;
        to.y = area.y + (area.h - to.h) / 2;
    }
    copy(sprite.texture, sprite.stamp, to, {tint.r, tint.g, tint.b, tint.a}, look, clip);
}

void UiPainter::drawLabel(const Label& label, const SDL_FRect& area, Look look,
                          const SDL_Rect& clip) {
    const GameObject& node = label.gameObject();
    const Vec2 world = node.worldScale();
    // The sign is dropped, so a mirrored label is still drawn readable.
    const float sx = std::fabs(world.x);
    const float sy = std::fabs(world.y);
    if (sx <= 0 || sy <= 0) {
        return;
    }
    // Height sets the step: a scale of 1.1 is drawn at 1.0, and 0.1, which would round to 0, at
    // 0.25.
    const float drawnScale =
        std::max(labelScaleStep, std::round(sy / labelScaleStep) * labelScaleStep);
    const float pixelsPerUnit = viewport_->scale() * drawnScale;
    const Vec2 box{node.size.x() > 0 ? node.size.x() * pixelsPerUnit : 0,
                   node.size.y() > 0 ? node.size.y() * pixelsPerUnit : 0};
    const LabelImage image = labels_.get(label, pixelsPerUnit, box);
    if (image.texture == nullptr) {
        return;
    }
    // Makes up for the rounding, each axis by itself: a scale of 1.1 drawn at 1.0 is stretched by
    // 1.1.
    const float stretchX = viewport_->scale() * sx / pixelsPerUnit;
    const float stretchY = viewport_->scale() * sy / pixelsPerUnit;
    // The text is aligned in the box; an outline's padding reaches past it.
    const float padX = static_cast<float>(image.pad) * stretchX;
    const float padY = static_cast<float>(image.pad) * stretchY;
    SDL_FRect to{0, 0, static_cast<float>(image.width) * stretchX,
                 static_cast<float>(image.height) * stretchY};
    // The padding is taken out before aligning and put back after. In an area 200 wide, an image
    // 120 wide with padding 10 holds 100 of text; centred, the image starts at 40 and the text at
    // 50.
    to.x = area.x + (area.w - (to.w - 2 * padX)) * share(label.horizontal) - padX;
    to.y = area.y + (area.h - (to.h - 2 * padY)) * share(label.vertical) - padY;
    copy(image.texture, image.stamp, to, {255, 255, 255, 255}, look, clip);
}

void UiPainter::drawSlider(const Slider& slider, const SDL_FRect& area, bool hasTrack, Look look,
                           const SDL_Rect& clip) {
    // A picture on the same node, already drawn, serves as the track.
    if (!hasTrack) {
        fill(area, sliderTrack, look, clip);
    }
    const float value = std::clamp(slider.value(), 0.0f, 1.0f);
    fill({area.x, area.y, area.w * value, area.h}, sliderFill, look, clip);
    if (slider.interactable) {
        // The knob is a square a little taller than the bar, centred on the end of the fill: in a
        // 200 x 20 area at 0.5 it is 24 wide, from x 88 and y -2. At 0 and 1 half of it hangs past
        // the bar.
        const float knob = area.h * 1.2f;
        fill({area.x + area.w * value - knob / 2, area.y + (area.h - knob) / 2, knob, knob},
             sliderKnob, look, clip);
    }
}

}  // namespace slime
