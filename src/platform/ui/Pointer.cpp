/*
 * Finds the element under a screen point and turns down, move, up and wheel calls into presses,
 * drags, clicks and scrolling. A hit test tries popups first, then the trees, each from the last
 * drawn back to the first, and stops at the first element that takes the pointer. `down` stores
 * the components found on or above the hit in a Press; `move` and `up` work from that record and
 * do nothing without one. The popup and watcher lists are cached under the engine's tree version,
 * which a lone tree lacks.
 */
#include "platform/ui/Pointer.h"

#include <cmath>
#include <string>

#include "platform/check/CacheCheck.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/OverlayLayer.h"
#include "platform/ui/ReleaseWatcher.h"
#include "platform/ui/TouchFilter.h"
#include "platform/ui/UiRoles.h"

namespace slime {

namespace {

// What a hit test reads of a node, with getComponent's choice (the first of each type).
struct PointerParts {
    const TouchFilter* filter = nullptr;
    const ScrollView* scroller = nullptr;
    bool takesPointer = false;
};

PointerParts partsOf(const GameObject& object) {
    PointerParts parts;
    const Image* image = nullptr;
    const Label* label = nullptr;
    for (const auto& component : object.components()) {
        if (component == nullptr) continue;
        const UiRoles& roles = UiRoles::of(*component);
        if (!roles.any()) continue;
        if (parts.filter == nullptr) parts.filter = roles.filter(*component);
        if (parts.scroller == nullptr) parts.scroller = roles.scroller(*component);
        if (image == nullptr) image = roles.image(*component);
        if (label == nullptr) label = roles.label(*component);
        parts.takesPointer = parts.takesPointer || roles.takesPointer();
    }
    parts.takesPointer = parts.takesPointer || (image != nullptr && image->raycastTarget) ||
                         (label != nullptr && label->raycastTarget);
    return parts;
}

// The topmost element of one layer in the subtree: popups below `object` are left to the
// overlay layer. `at` is the object's placement, handed down so that no rect is found again
// from the root.
GameObject* topmostIn(GameObject& object, Vec2 point, const GameObject::Placement& at) {
    // Looks only at the object's own flag, so a caller starting in the middle of a tree must have
    // checked the ancestors.
    if (!object.active || object.isDestroyed()) return nullptr;
    const PointerParts parts = partsOf(object);
    if (parts.filter != nullptr && !parts.filter->acceptsTouch(point)) return nullptr;
    bool inside = object.rectAt(at).contains(point);
    // Children may reach outside their parent's rect, so they are searched even when the point
    // misses the object, unless it is a clipping scroll view.
    if (inside || parts.scroller == nullptr || !parts.scroller->clipsChildren) {
        const auto& children = object.children();
        // Backwards, because the last sibling is drawn on top. The object itself is considered
        // only after its children, which cover it.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if ((*it)->overlay) continue;
            if (GameObject* hit = topmostIn(**it, point, (*it)->placementUnder(at))) return hit;
        }
    }
    return inside && parts.takesPointer ? &object : nullptr;
}

// The component of that type on the object or its nearest ancestor that has one.
template <class T>
T* nearest(GameObject* object) {
    for (; object; object = object->parent()) {
        if (T* found = object->getComponent<T>()) return found;
    }
    return nullptr;
}

// Parents come before their children. Unlike topmostIn, this walk also goes into popups.
void collectWatchers(GameObject& object, std::vector<ReleaseWatcher*>& into) {
    if (!object.active || object.isDestroyed()) return;
    for (const auto& component : object.components()) {
        if (component == nullptr) continue;
        if (auto* watcher = UiRoles::of(*component).watcher(*component)) into.push_back(watcher);
    }
    for (const auto& child : object.children()) collectWatchers(*child, into);
}

// Accepts null, but reads the component otherwise, so its memory must still exist.
bool isLive(const Component* component) {
    if (!component) return false;
    const GameObject& object = component->gameObject();
    return !object.isDestroyed() && object.activeInHierarchy();
}

}  // namespace

GameObject* hitTest(GameObject& root, Vec2 screenPoint) {
    GameObject* const roots[]{&root};
    return hitTest(roots, screenPoint);
}

namespace {

GameObject* hitTestLayers(std::span<GameObject* const> roots, std::span<GameObject* const> popups,
                          Vec2 screenPoint) {
    if (GameObject* hit = hitTestOverlay(popups, screenPoint)) return hit;
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        GameObject& root = **it;
        // A root that is itself a popup was already tried in the overlay layer. The hierarchy
        // check is needed since topmostIn does not look above the root.
        if (root.overlay || !root.activeInHierarchy()) continue;
        if (GameObject* hit = topmostIn(root, screenPoint, root.placement())) return hit;
    }
    return nullptr;
}

}  // namespace

GameObject* hitTest(std::span<GameObject* const> roots, Vec2 screenPoint) {
    // The temporary popup list lives until the call returns, so the span over it stays valid.
    return hitTestLayers(roots, OverlayLayer::popupsOf(roots), screenPoint);
}

GameObject* hitTestOverlay(std::span<GameObject* const> popups, Vec2 screenPoint) {
    for (auto it = popups.rbegin(); it != popups.rend(); ++it) {
        if (GameObject* hit = topmostIn(**it, screenPoint, (*it)->placement())) return hit;
    }
    return nullptr;
}

PointerInput::PointerInput(Engine& engine) : engine_(&engine) {}

PointerInput::PointerInput(GameObject& root) : root_(&root) {}

std::vector<GameObject*> PointerInput::roots() const {
    if (!engine_) return {root_};
    return OverlayLayer::treesOf(*engine_);
}

GameObject* PointerInput::elementAt(Vec2 screenPoint) const {
    const std::vector<GameObject*> trees = roots();
    return hitTestLayers(trees, popups(trees), screenPoint);
}

// Returns a reference to the member list, which a later call may refill.
const std::vector<GameObject*>& PointerInput::popups(const std::vector<GameObject*>& trees) const {
    const std::optional<std::uint64_t> tree =
        engine_ != nullptr ? std::optional(engine_->treeVersion()) : std::nullopt;
    // With a list stored at version 7, a call at 7 for the same trees reuses it, while version 8
    // or other trees list the popups again. Without an engine `tree` is empty, which forces a new
    // list.
    if (!tree || tree != popupsTree_ || trees != popupTrees_) {
        popups_ = OverlayLayer::popupsOf(trees);
        popupTrees_ = trees;
        popupsTree_ = tree;
    } else if (CacheCheck::on() && popups_ != OverlayLayer::popupsOf(trees)) {
        CacheCheck::fail("pointer popups", "tree " + std::to_string(*tree),
                         std::to_string(popups_.size()) + " popups",
                         std::to_string(OverlayLayer::popupsOf(trees).size()) + " popups");
    }
    return popups_;
}

void PointerInput::down(Vec2 screenPoint) {
    // The held touch ends before the new look, because its onUp may change what lies under the
    // point.
    if (press_) endPress(press_->last, false);
    down(screenPoint, elementAt(screenPoint));
}

void PointerInput::down(Vec2 screenPoint, GameObject* hit) {
    Press press;
    press.start = press.last = screenPoint;
    // A null hit still makes a press, without components, so that the release watchers hear of its
    // end.
    press.events = Watched<PointerEvents>(nearest<PointerEvents>(hit));
    press.button = Watched<Button>(nearest<Button>(hit));
    // The nearer of a slider and a scroll view takes the drag; a bar that only shows a value
    // leaves it to the list it lies in.
    for (GameObject* object = hit; object; object = object->parent()) {
        if (auto* slider = object->getComponent<Slider>(); slider && slider->interactable) {
            press.slider = Watched<Slider>(slider);
            break;
        }
        if (auto* scroller = object->getComponent<ScrollView>()) {
            press.scroller = Watched<ScrollView>(scroller);
            break;
        }
    }
    const PointerEvents* handler = press.events.get();
    if (engine_ != nullptr && press.slider.get() == nullptr &&
        !(isLive(handler) && handler->onDown)) {
        // A null stored here means that nothing lay under the point; an empty optional means that
        // the hit must be looked up again.
        press.hitAtStart = hit;
        press.engineAtStart = engineCounts();
    }
    // Stored before onDown runs. The lines below use the local copy, which stays usable if a
    // callback changes press_.
    press_ = press;
    if (Button* button = press.button.get(); button && button->interactable)
        button->pressed_ = true;
    if (Slider* slider = press.slider.get()) slider->setValueAt(screenPoint);
    if (PointerEvents* events = press.events.get(); isLive(events) && events->onDown) {
        events->onDown(screenPoint);
    }
}

void PointerInput::move(Vec2 screenPoint) {
    if (!press_) return;
    Press& press = *press_;
    // Leaving the down point drops the kept hit for the rest of the touch; coming back does not
    // restore it.
    if (screenPoint != press.start) press.hitAtStart.reset();
    if (Slider* slider = press.slider.get(); isLive(slider) && slider->interactable) {
        slider->setValueAt(screenPoint);
    }
    ScrollView* scroller = press.scroller.get();
    if (!isLive(scroller)) return;
    if (!press.dragging) {
        Vec2 moved = screenPoint - press.start;
        // From (100, 100), a move to (106, 108) is 10 away and still a tap; (112, 116) is 20 away
        // and starts the drag. That move scrolls nothing, so the content does not jump by the
        // distance already covered.
        if (std::hypot(moved.x, moved.y) <= dragThreshold) return;
        // The drag starts here: the tap is off, and the content follows from this point on.
        press.dragging = true;
        press.last = screenPoint;
        if (Button* button = press.button.get()) button->pressed_ = false;
        return;
    }
    // Going on from y 116 to y 106 scrolls by 10. `last` advances even while scrolling is off, so
    // switching it on during a drag causes no jump.
    if (scroller->scrolling) scroller->scrollBy(press.last.y - screenPoint.y);
    press.last = screenPoint;
}

void PointerInput::up(Vec2 screenPoint) {
    if (!press_) return;
    // The last stretch counts as a move, so a release beyond the threshold is a drag even if no
    // move was reported before it.
    move(screenPoint);
    endPress(screenPoint, true);
}

void PointerInput::endPress(Vec2 screenPoint, bool mayClick) {
    // Needs a held press. It is copied and cleared first, so a callback that starts a new touch
    // does not have it wiped out here.
    Press press = *press_;
    press_.reset();
    if (Button* button = press.button.get()) button->pressed_ = false;
    if (PointerEvents* events = press.events.get(); isLive(events) && events->onUp) {
        events->onUp(screenPoint);
        press.hitAtStart.reset();
    }
    // A touch cut short by another down gets its onUp, but neither a click nor a call to the
    // watchers.
    if (!mayClick) return;
    Button* button = press.button.get();
    const GameObject* tapped = nullptr;
    // The release must resolve to the button that was pressed, though it may land on a different
    // child of it. Interactable is not tested here, so a disabled button also counts as tapped.
    if (!press.dragging && isLive(button) &&
        nearest<Button>(liftedOn(press, screenPoint)) == button) {
        button->click();
        // The click may have destroyed the button: the watchers never get a dead object.
        if (const Button* still = press.button.get()) tapped = &still->gameObject();
    }
    notifyReleaseWatchers(screenPoint, tapped);
}

GameObject* PointerInput::liftedOn(const Press& press, Vec2 screenPoint) const {
    // The order of the tests matters: hitAtStart is filled only when there is an engine, and
    // engineCounts() reads that engine.
    if (!press.hitAtStart || screenPoint != press.start || press.engineAtStart != engineCounts()) {
        return elementAt(screenPoint);
    }
    // While checking is on, the look is made anyway and compared with the kept hit.
    if (CacheCheck::on() && *press.hitAtStart != elementAt(screenPoint)) {
        const auto path = [](const GameObject* node) {
            return node != nullptr ? node->path() : std::string("nothing");
        };
        CacheCheck::fail(
            "pointer hit at the press",
            path(press.button.get() != nullptr ? &press.button.get()->gameObject() : nullptr),
            path(*press.hitAtStart), path(elementAt(screenPoint)));
    }
    return *press.hitAtStart;
}

std::array<std::uint64_t, 3> PointerInput::engineCounts() const {
    return {engine_->frameCount(), engine_->treeVersion(), engine_->changeCount()};
}

void PointerInput::wheel(Vec2 screenPoint, float units) {
    // Only the nearest scroll view is asked; when its scrolling is off, the wheel is not passed to
    // an outer one.
    ScrollView* scroller = nearest<ScrollView>(elementAt(screenPoint));
    if (scroller && scroller->scrolling) scroller->scrollBy(units);
}

const std::vector<ReleaseWatcher*>& PointerInput::releaseWatchers() {
    const std::optional<std::uint64_t> tree =
        engine_ != nullptr ? std::optional(engine_->treeVersion()) : std::nullopt;
    // Asked for after the click, so a tree change counted during the click already leads to a new
    // list.
    if (!tree || tree != watchersTree_) {
        watchers_.clear();
        for (GameObject* root : roots()) collectWatchers(*root, watchers_);
        watchersTree_ = tree;
    }
    return watchers_;
}

void PointerInput::notifyReleaseWatchers(Vec2 screenPoint, const GameObject* tapped) {
    // A copy: a watcher may change the tree. One that destroys others leaves their memory until
    // the frame ends.
    const std::vector<ReleaseWatcher*> watchers = releaseWatchers();
    for (ReleaseWatcher* watcher : watchers) {
        // Checked just before each call, since an earlier watcher may have switched off or
        // destroyed this one.
        if (isLive(watcher) && watcher->onRelease) watcher->onRelease(screenPoint, tapped);
    }
}

}  // namespace slime
