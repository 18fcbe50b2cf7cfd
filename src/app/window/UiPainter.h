#pragma once

#include <cstdint>
#include <span>

#include "app/window/DrawList.h"
#include "app/window/Viewport.h"

namespace slime {

class GameObject;
class Image;
class Label;
class LabelTextures;
class Slider;
struct Vec4;
class SpriteTextures;

// Draws UI trees (into a DrawList) the way the pointer sees them: the base layer of every tree,
// then the popups of the overlay layer (see OverlayLayer); within a layer depth first, a parent
// before its children, siblings in order (later ones on top). Inactive objects and their subtrees
// are skipped, and an object's opacity fades it with its subtree (popups excepted); a scroll view
// that clips hides what of its subtree lies outside its viewport, popups excepted. A plain picture
// with the hole shader's parameter leaves its hole undrawn. A pressed button draws darker, one that
// is not interactable greyed, both with everything inside but the popups.
class UiPainter {
public:
    UiPainter(SpriteTextures& sprites, LabelTextures& labels);

    void draw(GameObject& root, const Viewport& viewport, DrawList& out);
    // Several trees in drawing order; their popups go over all of them.
    void draw(std::span<GameObject* const> roots, const Viewport& viewport, DrawList& out);

private:
    // Multiplied into every colour of a subtree.
    struct Look {
        float r = 1;
        float g = 1;
        float b = 1;
        float a = 1;
    };

    void drawNode(const GameObject& node, Look look, const SDL_Rect& clip);
    void drawImage(const Image& image, const SDL_FRect& area, Look look, const SDL_Rect& clip);
    void drawLabel(const Label& label, const SDL_FRect& area, Look look, const SDL_Rect& clip);
    void drawSlider(const Slider& slider, const SDL_FRect& area, bool hasTrack, Look look,
                    const SDL_Rect& clip);
    void fill(const SDL_FRect& area, SDL_Color color, Look look, const SDL_Rect& clip);
    // The area filled except for the hole of a hole-shader picture.
    void fillAround(const SDL_FRect& area, const Vec4& hole, SDL_Color color, Look look,
                    const SDL_Rect& clip);
    void copy(SDL_Texture* texture, std::uint64_t stamp, const SDL_FRect& to, SDL_Color color,
              Look look, const SDL_Rect& clip);

    SpriteTextures& sprites_;
    LabelTextures& labels_;
    // The root or popup being drawn; popups below it wait for the overlay layer.
    const GameObject* layerTop_ = nullptr;
    const Viewport* viewport_ = nullptr;
    DrawList* out_ = nullptr;
};

}  // namespace slime
