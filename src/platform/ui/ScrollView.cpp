/*
 * Setters and the frame step all end in apply(), which finds the content, lets its layout settle
 * the height, and then derives the content's y from the stored position.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ChildLayout.h"

namespace slime {

namespace {

float heightOf(const GameObject& object) { return object.size.y() * object.localScale.y(); }

}  // namespace

void ScrollView::setContent(GameObject& child) {
    if (child.parent() != &gameObject()) {
        throw std::invalid_argument("scroll view content must be a child: " + child.path());
    }
    contentName_ = child.name();
    // Forces a new lookup, since the chosen name can change while the tree does not.
    resolvedFor_ = nullptr;
    apply();
}

GameObject* ScrollView::content() const {
    if (contentName_.empty()) return nullptr;
    for (const auto& child : gameObject().children()) {
        if (child->name() == contentName_) return child.get();
    }
    return nullptr;
}

void ScrollView::setVerticalPosition(float position) {
    // clamp would hand a NaN straight through.
    if (std::isnan(position)) return;
    position_ = std::clamp(position, 0.0f, 1.0f);
    apply();
}

float ScrollView::scrollRange() const {
    GameObject* view = content();
    if (!view) return 0;
    return std::max(0.0f, heightOf(*view) - gameObject().size.y());
}

void ScrollView::scrollBy(float units) {
    float range = scrollRange();
    if (range <= 0 || !std::isfinite(units)) return;
    // Position falls toward the bottom, hence the minus: with a range of 200, 50 units from the
    // top give 0.75. The guard above also prevents a division by zero.
    setVerticalPosition(position_ - units / range);
}

void ScrollView::resolve() {
    const GameObject& self = gameObject();
    // Outside an engine nothing tells of a change: look every time.
    if (resolvedFor_ == &self && self.hasEngine() && self.engine().treeVersion() == resolvedTree_)
        return;
    content_ = content();
    layout_ = content_ != nullptr ? content_->getComponent<ChildLayout>() : nullptr;
    resolvedFor_ = &self;
    resolvedTree_ = self.hasEngine() ? self.engine().treeVersion() : 0;
}

void ScrollView::apply() {
    resolve();
    GameObject* view = content_;
    if (!view) return;
    // Has to run before the height is read, because the layout may resize the content.
    if (layout_ != nullptr) layout_->applyIfMoved();
    float contentHeight = heightOf(*view);
    float viewportHeight = gameObject().size.y();
    float range = std::max(0.0f, contentHeight - viewportHeight);
    // With a viewport of 100 and content of 300, y runs from 100 at position 1 to -100 at position
    // 0.
    view->localPosition.setY((contentHeight - viewportHeight) / 2 - (1 - position_) * range);
    // The content's size and position are this object's children's transforms; the position
    // changes only through apply().
    placed_.take(gameObject());
    restWhile(&placed_, layout_ != nullptr ? &layout_->placed() : nullptr);
}

void ScrollView::frame(float dt) {
    (void)dt;
    apply();
}

}  // namespace slime
