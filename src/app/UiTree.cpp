/*
 * Finds, names and walks the nodes of the shown trees. Lookup goes down from each root one path
 * segment at a time. Visibility rests on forEachClip, which climbs from a node and reports the
 * rectangles that cut it; `visible` asks whether the node shares area with each of them, `clipped`
 * whether one of them misses its centre. The drawing walks are built on forEachVisible, which
 * stays within one layer, so popups are left for a second pass after the base layer.
 */
#include "app/UiTree.h"

#include <charconv>
#include <optional>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NodePath.h"
#include "platform/ui/OverlayLayer.h"
#include "platform/ui/ScrollView.h"

namespace slime {
namespace {

// "Name[k]" as its name and k.
std::optional<std::pair<std::string_view, int>> indexedSegment(std::string_view segment) {
    const auto open = segment.rfind('[');
    if (open == std::string_view::npos || !segment.ends_with(']')) {
        return std::nullopt;
    }
    // For "Card[2]" the bracket is at 4 and the size is 7, so one character is taken from position
    // 5: "2". The closing bracket checked above keeps the length from going below zero.
    const std::string_view digits = segment.substr(open + 1, segment.size() - open - 2);
    int index = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || index < 0) {
        return std::nullopt;
    }
    return std::pair{segment.substr(0, open), index};
}

GameObject* childAt(const GameObject& parent, std::string_view segment) {
    // The literal name goes first, so a node really called "Card[1]" is found before the segment
    // is read as an index.
    for (const auto& child : parent.children()) {
        if (child->name() == segment) {
            return child.get();
        }
    }
    const auto indexed = indexedSegment(segment);
    if (!indexed) {
        return nullptr;
    }
    int seen = 0;
    for (const auto& child : parent.children()) {
        // `seen` grows only on a matching name, since && skips the right side otherwise. For
        // Name[1] the first match compares 0 and fails, the second compares 1 and is returned;
        // Name[0] means the same as Name.
        if (child->name() == indexed->first && seen++ == indexed->second) {
            return child.get();
        }
    }
    return nullptr;
}

// True when the rects share some area; a rect without area counts by its centre.
bool overlaps(const Rect& node, const Rect& area) {
    // Nodes without width or height may still have visible children or serve as anchors, so a
    // centre on the edge counts as inside.
    if (node.w <= 0 || node.h <= 0) {
        const Vec2 c = node.centre();
        return c.x >= area.x && c.x <= area.x + area.w && c.y >= area.y && c.y <= area.y + area.h;
    }
    return node.overlaps(area);
}

// What cuts the node as the window draws it: the screen (its root) and every clipping scroll
// view above it, those above its popup left out; nearest first.
template <class Visit>
void forEachClip(const GameObject& node, Visit visit) {
    // A popup leaves the clipping of the scroll views above it behind; the screen still cuts.
    bool escaped = node.overlay;
    for (const GameObject* above = node.parent(); above != nullptr; above = above->parent()) {
        const auto* scroll = above->getComponent<ScrollView>();
        if (above->parent() == nullptr ||
            (!escaped && scroll != nullptr && scroll->clipsChildren)) {
            visit(*above);
        }
        // Updated after the test, so a popup that is itself a clipping scroll view still cuts its
        // contents, while those above it no longer do.
        escaped = escaped || above->overlay;
    }
}

}  // namespace

UiTree::UiTree(Engine& engine) : roots_(OverlayLayer::treesOf(engine)) {}

UiTree::UiTree(GameObject& root) : roots_{&root} {}

GameObject* UiTree::find(std::string_view path) const {
    for (GameObject* root : roots_) {
        GameObject* node = root;
        std::string_view rest = path;
        while (node != nullptr && !rest.empty()) {
            const auto slash = rest.find('/');
            node = childAt(*node, rest.substr(0, slash));
            // After the last segment the rest is empty and ends the loop; "A/" therefore finds the
            // same node as "A".
            rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        }
        // An empty path leaves `node` at the root, which has no path of its own and is not an
        // answer.
        if (node != nullptr && node != root) {
            return node;
        }
    }
    return nullptr;
}

std::string UiTree::pathOf(const GameObject& node) { return nodePath(node); }

bool UiTree::visible(const GameObject& node) {
    if (!node.activeInHierarchy()) {
        return false;
    }
    const Rect rect = node.worldRect();
    bool shown = true;
    forEachClip(node,
                [&](const GameObject& clip) { shown = shown && overlaps(rect, clip.worldRect()); });
    return shown;
}

bool UiTree::clipped(const GameObject& node) {
    if (!visible(node)) {
        return false;
    }
    // Where a tap touches, with the pointer's own test of a viewport.
    const Vec2 centre = node.worldRect().centre();
    // A node 40 wide at x = -30 on a screen starting at 0 still shows 10, so it is visible, but
    // its centre at x = -10 is outside: clipped.
    bool hidden = false;
    forEachClip(node, [&](const GameObject& clip) {
        hidden = hidden || !clip.worldRect().contains(centre);
    });
    return hidden;
}

void UiTree::forEachVisible(GameObject& top, const std::function<void(GameObject&)>& visit) {
    if (!top.activeInHierarchy()) {
        return;
    }
    // An inactive node ends the whole branch, a node out of view does not: its children have their
    // own rects and may reach into the viewport.
    if (visible(top)) {
        visit(top);
    }
    for (const auto& child : top.children()) {
        // Only children are tested, so a popup passed as `top` is walked like any other node.
        if (!child->overlay) {
            forEachVisible(*child, visit);
        }
    }
}

void UiTree::forEachDrawn(const std::function<void(GameObject&, bool)>& visit) const {
    for (GameObject* root : roots_) {
        // A tree whose root is itself an overlay has no part in the base layer.
        if (root->overlay) {
            continue;
        }
        for (const auto& child : root->children()) {
            if (!child->overlay) {
                forEachVisible(*child, [&](GameObject& node) { visit(node, false); });
            }
        }
    }
    for (GameObject* popup : OverlayLayer::popupsOf(roots_)) {
        forEachVisible(*popup, [&](GameObject& node) { visit(node, true); });
    }
}

void UiTree::forEachDrawnIn(GameObject& top, const std::function<void(GameObject&, bool)>& visit) {
    // When `top` lies inside a popup, its own nodes are on the overlay layer too, though `top`
    // need not be a popup itself.
    const bool topOnOverlay = OverlayLayer::popupOf(top) != nullptr;
    forEachVisible(top, [&](GameObject& node) { visit(node, topOnOverlay); });
    GameObject* const tops[]{&top};
    for (GameObject* popup : OverlayLayer::popupsOf(tops)) {
        // When `top` is a popup, the first walk has visited it; a second visit would list its
        // nodes twice.
        if (popup != &top) {
            forEachVisible(*popup, [&](GameObject& node) { visit(node, true); });
        }
    }
}

}  // namespace slime
