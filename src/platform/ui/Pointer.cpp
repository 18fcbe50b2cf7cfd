#include "platform/ui/Pointer.h"

#include <cmath>

#include "platform/engine/ComponentCast.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/OverlayLayer.h"
#include "platform/ui/ReleaseWatcher.h"
#include "platform/ui/TouchFilter.h"

namespace slime {

namespace {

bool takesPointer(const GameObject& object) {
    if (object.getComponent<Button>() || object.getComponent<PointerEvents>() ||
        object.getComponent<ScrollView>() || object.getComponent<Slider>()) {
        return true;
    }
    auto* image = object.getComponent<Image>();
    auto* label = object.getComponent<Label>();
    return (image && image->raycastTarget) || (label && label->raycastTarget);
}

// The topmost element of one layer in the subtree: popups below `object` are left to the
// overlay layer. `at` is the object's placement, handed down so that no rect is found again
// from the root.
GameObject* topmostIn(GameObject& object, Vec2 point, const GameObject::Placement& at) {
    if (!object.active || object.isDestroyed()) return nullptr;
    if (auto* filter = object.getComponent<TouchFilter>(); filter && !filter->acceptsTouch(point)) {
        return nullptr;
    }
    bool inside = object.rectAt(at).contains(point);
    auto* scroller = object.getComponent<ScrollView>();
    if (inside || !scroller || !scroller->clipsChildren) {
        const auto& children = object.children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if ((*it)->overlay) continue;
            if (GameObject* hit = topmostIn(**it, point, (*it)->placementUnder(at))) return hit;
        }
    }
    return inside && takesPointer(object) ? &object : nullptr;
}

// The component of that type on the object or its nearest ancestor that has one.
template <class T>
T* nearest(GameObject* object) {
    for (; object; object = object->parent()) {
        if (T* found = object->getComponent<T>()) return found;
    }
    return nullptr;
}

void collectWatchers(GameObject& object, std::vector<ReleaseWatcher*>& into) {
    if (!object.active || object.isDestroyed()) return;
    for (const auto& component : object.components()) {
        if (auto* watcher = componentCast<ReleaseWatcher>(*component)) into.push_back(watcher);
    }
    for (const auto& child : object.children()) collectWatchers(*child, into);
}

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

GameObject* hitTest(std::span<GameObject* const> roots, Vec2 screenPoint) {
    if (GameObject* hit = hitTestOverlay(OverlayLayer::popupsOf(roots), screenPoint)) return hit;
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        GameObject& root = **it;
        if (root.overlay || !root.activeInHierarchy()) continue;
        if (GameObject* hit = topmostIn(root, screenPoint, root.placement())) return hit;
    }
    return nullptr;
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
    return hitTest(roots(), screenPoint);
}

void PointerInput::down(Vec2 screenPoint) {
    if (press_) endPress(press_->last, false);
    down(screenPoint, elementAt(screenPoint));
}

void PointerInput::down(Vec2 screenPoint, GameObject* hit) {
    Press press;
    press.start = press.last = screenPoint;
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
    if (Slider* slider = press.slider.get(); isLive(slider) && slider->interactable) {
        slider->setValueAt(screenPoint);
    }
    ScrollView* scroller = press.scroller.get();
    if (!isLive(scroller)) return;
    if (!press.dragging) {
        Vec2 moved = screenPoint - press.start;
        if (std::hypot(moved.x, moved.y) <= dragThreshold) return;
        // The drag starts here: the tap is off, and the content follows from this point on.
        press.dragging = true;
        press.last = screenPoint;
        if (Button* button = press.button.get()) button->pressed_ = false;
        return;
    }
    if (scroller->scrolling) scroller->scrollBy(press.last.y - screenPoint.y);
    press.last = screenPoint;
}

void PointerInput::up(Vec2 screenPoint) {
    if (!press_) return;
    move(screenPoint);
    endPress(screenPoint, true);
}

void PointerInput::endPress(Vec2 screenPoint, bool mayClick) {
    Press press = *press_;
    press_.reset();
    if (Button* button = press.button.get()) button->pressed_ = false;
    if (PointerEvents* events = press.events.get(); isLive(events) && events->onUp) {
        events->onUp(screenPoint);
    }
    if (!mayClick) return;
    Button* button = press.button.get();
    const GameObject* tapped = nullptr;
    if (!press.dragging && isLive(button) && nearest<Button>(elementAt(screenPoint)) == button) {
        button->click();
        // The click may have destroyed the button: the watchers never get a dead object.
        if (const Button* still = press.button.get()) tapped = &still->gameObject();
    }
    notifyReleaseWatchers(screenPoint, tapped);
}

void PointerInput::wheel(Vec2 screenPoint, float units) {
    ScrollView* scroller = nearest<ScrollView>(elementAt(screenPoint));
    if (scroller && scroller->scrolling) scroller->scrollBy(units);
}

const std::vector<ReleaseWatcher*>& PointerInput::releaseWatchers() {
    const std::optional<std::uint64_t> tree =
        engine_ != nullptr ? std::optional(engine_->treeVersion()) : std::nullopt;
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
        if (isLive(watcher) && watcher->onRelease) watcher->onRelease(screenPoint, tapped);
    }
}

}  // namespace slime
