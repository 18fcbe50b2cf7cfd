/*
 * Turns visible nodes into the JSON entries of the driver's `ui` answer. Both public methods first
 * collect the popups of all the trees, then let UiTree walk the nodes in drawing order and build
 * one entry for each. The entry combines what the node's components say with what the tree says
 * about its place: cut off, on the overlay layer or covered by it. Members such as "font", "hole"
 * or "clipped" are set only where they apply, so a reader must treat a missing one as not
 * applying.
 */
#include "app/UiDump.h"

#include <algorithm>
#include <cmath>

#include "app/DriverAnswer.h"
#include "app/UiTree.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/GameFontMetrics.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Material.h"
#include "platform/ui/OverlayLayer.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextSize.h"

namespace slime {
namespace {

// The order decides for a node with several components: a button that also carries an image is a
// "button", and a label counts only when no control is present.
const char* kindOf(const GameObject& node) {
    if (node.getComponent<Button>()) {
        return "button";
    }
    if (node.getComponent<ScrollView>()) {
        return "scroll";
    }
    if (node.getComponent<Slider>()) {
        return "slider";
    }
    if (node.getComponent<Label>()) {
        return "label";
    }
    if (node.getComponent<Image>()) {
        return "image";
    }
    return "node";
}

// The node's own label; a button without one shows the first active label inside it.
std::string textOf(const GameObject& node) {
    if (const auto* label = node.getComponent<Label>()) {
        return label->plainText();
    }
    if (node.getComponent<Button>() == nullptr) {
        return {};
    }
    std::string text;
    // The walk cannot be stopped early, so this flag keeps the first label. Testing `text` for
    // emptiness would not do: a first label that is empty would be overwritten by the next one.
    bool found = false;
    for (const auto& child : node.children()) {
        UiTree::forEachVisible(*child, [&](GameObject& inside) {
            const auto* label = inside.getComponent<Label>();
            if (!found && label != nullptr) {
                text = label->plainText();
                found = true;
            }
        });
    }
    return text;
}

// Only buttons and sliders can be disabled; other nodes answer true. On a node with both, the
// button decides.
bool enabledOf(const GameObject& node) {
    if (const auto* button = node.getComponent<Button>()) {
        return button->interactable;
    }
    if (const auto* slider = node.getComponent<Slider>()) {
        return slider->interactable;
    }
    return true;
}

JsonValue rectOf(const GameObject& node) {
    const Rect r = node.worldRect();
    JsonValue rect = JsonValue::array();
    for (float v : {r.x, r.y, r.w, r.h}) {
        rect.push_back(DriverAnswer::number(v));
    }
    return rect;
}

// The label's base size as drawn: the player's text size, then the fit to its box at the
// game font's measures (the window measures the font it found, at its own pixels).
float drawnFontSize(const Label& label) {
    GameFontMetrics metrics;
    const Vec2 size = label.gameObject().size;
    // A negative size is taken as 0, so the fit never sees a negative box.
    const Vec2 box{std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
    const float factor = TextLayout::fitFactor(label.runs(), 1, box, metrics);
    // The minimum is applied before the fit, so the result may end up below it: a base size of 20
    // with a minimum of 24 and a factor of 0.5 gives 12.
    return std::max(label.fontSize(), smallestShownSize()) * factor;
}

// The share of its colours the node is drawn with: its own opacity times its parents', up to
// the popup it is drawn with (a popup is drawn on its own layer), to the hundredth.
float shownOpacity(const GameObject& node) {
    float opacity = 1;
    for (const GameObject* at = &node; at != nullptr; at = at->parent()) {
        opacity *= at->drawnOpacity();
        // Tested after multiplying, so the popup's own opacity counts and that of the nodes above
        // it does not. A label at 0.5 in a popup at 0.5 under a parent at 0.2 gives 0.25.
        if (at->overlay) break;
    }
    return std::round(opacity * 100) / 100;
}

}  // namespace

JsonValue UiDump::entry(const GameObject& node, bool onOverlay,
                        const std::vector<GameObject*>& popups) {
    JsonValue e = JsonValue::object();
    e.set("path", JsonValue::string(UiTree::pathOf(node)));
    e.set("kind", JsonValue::string(kindOf(node)));
    e.set("text", JsonValue::string(textOf(node)));
    e.set("enabled", JsonValue::boolean(enabledOf(node)));
    e.set("rect", rectOf(node));
    if (const auto* label = node.getComponent<Label>()) {
        e.set("font", DriverAnswer::number(drawnFontSize(*label)));
        e.set("color", JsonValue::string(label->color().hexText()));
        if (label->outlined()) e.set("outline", JsonValue::string(label->outline().hexText()));
        // Compared after rounding: an opacity of 0.996 becomes 1 and is left out like a full one.
        if (const float opacity = shownOpacity(node); opacity < 1) {
            e.set("opacity", DriverAnswer::number(opacity));
        }
    }
    // Both kinds share the member "value"; on a node with both components the slider's is given.
    if (const auto* slider = node.getComponent<Slider>()) {
        e.set("value", DriverAnswer::number(slider->value()));
    } else if (const auto* scroll = node.getComponent<ScrollView>()) {
        e.set("value", DriverAnswer::number(scroll->verticalPosition()));
    }
    // The hole of the tutorial overlay: left, top, right, bottom.
    const auto* material = node.getComponent<Material>();
    // Present only when the node has a material and that material has the clip rectangle set; x,
    // y, z and w are sides here, not a position and a size.
    if (const auto hole =
            material != nullptr ? material->GetVector(Material::screenClipRect) : std::nullopt) {
        JsonValue sides = JsonValue::array();
        for (float v : {hole->x, hole->y, hole->z, hole->w})
            sides.push_back(DriverAnswer::number(v));
        e.set("hole", std::move(sides));
    }
    if (UiTree::clipped(node)) {
        e.set("clipped", JsonValue::boolean(true));
    }
    // A node carries at most one of the two: "covered" is looked up only for the base layer, at
    // the centre of the rect.
    if (onOverlay) {
        e.set("overlay", JsonValue::boolean(true));
    } else if (hitTestOverlay(popups, node.worldRect().centre()) != nullptr) {
        e.set("covered", JsonValue::boolean(true));
    }
    return e;
}

JsonValue UiDump::subtree(const UiTree& tree, GameObject& top) {
    // Taken from all the trees rather than from `top`, because a popup elsewhere can cover a node
    // of this subtree. Collected once and shared by all the entries.
    const std::vector<GameObject*> popups = OverlayLayer::popupsOf(tree.roots());
    JsonValue nodes = JsonValue::array();
    UiTree::forEachDrawnIn(top, [&](GameObject& node, bool onOverlay) {
        nodes.push_back(entry(node, onOverlay, popups));
    });
    return nodes;
}

JsonValue UiDump::all(const UiTree& tree) {
    const std::vector<GameObject*> popups = OverlayLayer::popupsOf(tree.roots());
    JsonValue nodes = JsonValue::array();
    tree.forEachDrawn(
        [&](GameObject& node, bool onOverlay) { nodes.push_back(entry(node, onOverlay, popups)); });
    return nodes;
}

}  // namespace slime
