#include "ui/HoleMask.h"

#include <algorithm>

#include "platform/check/CacheCheck.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/ReleaseWatcher.h"
#include "platform/ui/TouchFilter.h"

namespace slime {

namespace {

std::string textOf(const Rect& rect) {
    return std::to_string(rect.x) + ", " + std::to_string(rect.y) + ", " + std::to_string(rect.w) +
           " x " + std::to_string(rect.h);
}

// Between the hole and its caption, and between the caption and the screen's edge.
constexpr float captionGap = 24;
constexpr float screenMargin = 20;

}  // namespace

// Turns upward y into downward y: with height 1000, a top edge at 800 becomes 200.
Vec4 HoleMask::clipRect(Vec2 topLeft, Vec2 bottomRight, float height) {
    return {topLeft.x, height - topLeft.y, bottomRight.x, height - bottomRight.y};
}

Vec2 HoleMask::captionCentre(const Rect& hole, Vec2 box, Vec2 canvas) {
    const float lowest = canvas.y - screenMargin - box.y / 2;
    const float highest = screenMargin + box.y / 2;
    const float below = hole.y + hole.h + captionGap + box.y / 2;
    const float above = hole.y - captionGap - box.y / 2;
    float y = below;
    if (below > lowest) {
        // Where neither side has room, the side with more of it, pushed inside the screen.
        const bool aboveFits = above >= highest;
        y = aboveFits || hole.y > canvas.y - hole.y - hole.h ? above : below;
        y = std::clamp(y, highest, std::max(highest, lowest));
    }
    const float x =
        std::clamp(hole.x + hole.w / 2, screenMargin + box.x / 2,
                   std::max(screenMargin + box.x / 2, canvas.x - screenMargin - box.x / 2));
    return {x - canvas.x / 2, y - canvas.y / 2};
}

void HoleMask::create() {
    // The canvas is the outermost element above the overlay, right below the scene's root.
    canvasRT = &gameObject();
    while (canvasRT->parent() != nullptr && canvasRT->parent()->parent() != nullptr)
        canvasRT = canvasRT->parent();
    canvasHeight = canvasRT->size.y();
    canvasWidth = canvasRT->size.x();
    material = gameObject().getComponent<Material>();
    if (auto* filter = gameObject().getComponent<TouchFilter>())
        filter->accepts = [this](Vec2 point) { return !ContainsScreenPoint(point); };
    if (auto* watcher = gameObject().getComponent<ReleaseWatcher>()) {
        watcher->onRelease = [this](Vec2 point, const GameObject* tapped) {
            // A press that began on the overlay never reached the target: only a tap that the
            // target took moves on, or the next hole may open over what that tap did not show.
            if (ContainsScreenPoint(point) && tappedTarget(tapped) && OnClickTargetRect) {
                // The callback may show the next target: it runs from a copy.
                const auto callback = OnClickTargetRect;
                callback();
            }
        };
    }
}

void HoleMask::frame(float dt) {
    (void)dt;
    if (targetRect == nullptr) return;
    if (!unmovedSinceLastLook()) {
        if (targetRect->worldRect() != placed_) placeHole();
    } else if (CacheCheck::on() && targetRect->worldRect() != placed_) {
        CacheCheck::fail("tutorial hole", targetRect->path(), textOf(placed_),
                         textOf(targetRect->worldRect()));
    }
}

bool HoleMask::unmovedSinceLastLook() {
    const GameObject& self = gameObject();
    // Without an engine there is no count to compare, so the target counts as possibly moved.
    if (!self.hasEngine()) return false;
    const std::uint64_t changes = self.engine().changeCount();
    if (changes == seenChanges_) return true;
    seenChanges_ = changes;
    return false;
}

void HoleMask::Show(GameObject& target, std::function<void()> callback, const std::string& text) {
    targetRect = &target;
    OnClickTargetRect = std::move(callback);
    if (caption != nullptr) caption->showText(text);
    if (captionBox != nullptr) captionBox->setActive(!text.empty());
    placeHole();
}

void HoleMask::placeHole() {
    placed_ = targetRect->worldRect();
    unmovedSinceLastLook();
    // Screen points count y upward from the bottom edge of the canvas.
    const Vec2 topLeft{placed_.x, canvasHeight - placed_.y};
    const Vec2 bottomRight{placed_.x + placed_.w, canvasHeight - (placed_.y + placed_.h)};
    if (material != nullptr)
        material->SetVector(Material::screenClipRect, clipRect(topLeft, bottomRight, canvasHeight));
    placeCaption();
}

void HoleMask::placeCaption() {
    if (captionBox == nullptr) return;
    // The overlay covers the canvas: its centre is the canvas's.
    const Vec2 at = captionCentre(placed_, captionBox->size, {canvasWidth, canvasHeight});
    captionBox->localPosition = at;
}

bool HoleMask::ContainsScreenPoint(Vec2 screenPoint) const {
    return targetRect != nullptr && !targetRect->isDestroyed() &&
           targetRect->worldRect().contains(screenPoint);
}

bool HoleMask::tappedTarget(const GameObject* tapped) const {
    for (const GameObject* at = tapped; at != nullptr; at = at->parent()) {
        if (at == targetRect) return true;
    }
    return false;
}

void HoleMask::Hide() {
    gameObject().setActive(false);
    targetRect = nullptr;
    OnClickTargetRect = nullptr;
    if (material != nullptr) material->ClearVector(Material::screenClipRect);
}

}  // namespace slime
