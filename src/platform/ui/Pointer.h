#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/Vec2.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Watched.h"

namespace slime {

class Engine;
class GameObject;
class ReleaseWatcher;

// The topmost element under a screen point in root's tree, or null. Popups (the overlay
// layer, see OverlayLayer) lie on top of everything else, later ones on top of earlier ones;
// within a layer later siblings lie on top of earlier ones and children on top of their parent
// (the order things are drawn in). Only active objects count, and only elements that take the
// pointer: a Button, PointerEvents, ScrollView or Slider, or an Image or Label marked
// raycastTarget. A TouchFilter that refuses the point hides its object and everything below it
// in the tree from this touch; a ScrollView hides the parts of its subtree outside its
// viewport, popups excepted.
GameObject* hitTest(GameObject& root, Vec2 screenPoint);
// The same over several trees, given in the order they are drawn (the last on top).
GameObject* hitTest(std::span<GameObject* const> roots, Vec2 screenPoint);
// The topmost element of the overlay layer alone (popups as OverlayLayer::popupsOf lists them).
GameObject* hitTestOverlay(std::span<GameObject* const> popups, Vec2 screenPoint);

// The one pointer of the game, shared by the window (mouse, touch) and the headless driver.
// Elements hand a touch up the tree the way a tap bubbles: the Button, PointerEvents and
// ScrollView or Slider nearest above (or on) the element hit each take their part.
// - down: PointerEvents.onDown, a Button shows pressed, a Slider jumps to the point (one that
//   is not interactable only shows a value: the drag goes past it to the ScrollView above);
// - move: a Slider follows; past dragThreshold from the down point a ScrollView starts a
//   drag: the content follows the pointer (when scrolling is on) and the tap is cancelled;
// - up: PointerEvents.onUp of the element that took the down, then a click when the up
//   lands on the same Button and no drag happened; then every active ReleaseWatcher, told
//   which button was tapped.
// Elements destroyed while pressed simply receive nothing more. A down while a touch is
// still held ends that touch where it was last seen, without a click.
class PointerInput {
public:
    static constexpr float dragThreshold = 12;

    // Touches the engine's persistent objects first (they are drawn last, on top), then the
    // current scene.
    explicit PointerInput(Engine& engine);
    // Touches one tree (tests, tools).
    explicit PointerInput(GameObject& root);

    void down(Vec2 screenPoint);
    // The same, when no touch is held and `hit` is what elementAt(screenPoint) has just found
    // (a caller that looked first need not look again).
    void down(Vec2 screenPoint, GameObject* hit);
    bool pressing() const { return press_.has_value(); }
    void move(Vec2 screenPoint);
    void up(Vec2 screenPoint);
    // Scrolls the scroll view under the point by `units` toward the bottom of its content
    // (the window turns a wheel notch into units, negative for the wheel turned up).
    void wheel(Vec2 screenPoint, float units);

    // The topmost element under the point over every tree this pointer touches.
    GameObject* elementAt(Vec2 screenPoint) const;

private:
    struct Press {
        Watched<PointerEvents> events;
        Watched<Button> button;
        Watched<ScrollView> scroller;
        Watched<Slider> slider;
        Vec2 start;
        Vec2 last;
        bool dragging = false;
        // What lies under `start`, while nothing has run since that look that could move or
        // change it (no slider, no onDown or onUp, the pointer back where it went down, and
        // the engine's frame, tree and change counts as they were): a tap lifted where it went
        // down then needs no second look. Never kept for a lone tree, which counts nothing.
        std::optional<GameObject*> hitAtStart;
        std::array<std::uint64_t, 3> engineAtStart{};
    };

    // The trees this pointer touches, in drawing order.
    std::vector<GameObject*> roots() const;
    // The touch ends at the point: onUp, then (when allowed) the click and the watchers.
    void endPress(Vec2 screenPoint, bool mayClick);
    // What a touch lifted at the point lands on.
    GameObject* liftedOn(const Press& press, Vec2 screenPoint) const;
    // The engine's frame, tree and change counts: while they stay, no frame ran and no object
    // was added, shown, hidden or moved.
    std::array<std::uint64_t, 3> engineCounts() const;
    void notifyReleaseWatchers(Vec2 screenPoint, const GameObject* tapped);
    // The release watchers of active objects in drawing order, found again only after the
    // engine counted a tree change (an object's activity is one); always for a lone tree.
    const std::vector<ReleaseWatcher*>& releaseWatchers();
    // The popups of the trees, listed again only after the engine counted a tree change (the
    // popups are set when their objects are made, and an object's activity is a change); always
    // for a lone tree.
    const std::vector<GameObject*>& popups(const std::vector<GameObject*>& trees) const;

    Engine* engine_ = nullptr;
    GameObject* root_ = nullptr;
    std::optional<Press> press_;
    std::vector<ReleaseWatcher*> watchers_;
    std::optional<std::uint64_t> watchersTree_;
    mutable std::vector<GameObject*> popupTrees_;
    mutable std::vector<GameObject*> popups_;
    mutable std::optional<std::uint64_t> popupsTree_;
};

}  // namespace slime
