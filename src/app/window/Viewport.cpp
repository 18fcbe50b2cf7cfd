/*
 * Converts between window points, output pixels and canvas units. The constructor fixes one scale
 * and one offset for both axes, and the conversions use pixels as the step between the other two.
 */
#include "app/window/Viewport.h"

#include <algorithm>

#include "platform/engine/Scene.h"

namespace slime {
namespace {

// A window being created or minimised may report no area; nothing is drawn then, but the
// numbers must stay finite.
float atLeastOne(float v) { return std::max(v, 1.0f); }

}  // namespace

Viewport::Viewport(Vec2 windowPoints, Vec2 outputPixels) {
    const Vec2 points{atLeastOne(windowPoints.x), atLeastOne(windowPoints.y)};
    const Vec2 pixels{atLeastOne(outputPixels.x), atLeastOne(outputPixels.y)};
    windowPoints_ = points;
    pixelsPerPoint_ = {pixels.x / points.x, pixels.y / points.y};
    // The smaller ratio keeps the whole canvas visible: a 1080 x 1080 output gives min(1, 0.5625),
    // so the canvas is 607.5 pixels wide with an offset of 236.25 on x and 0 on y.
    scale_ = std::min(pixels.x / canvasSize.x, pixels.y / canvasSize.y);
    offset_ = {(pixels.x - canvasSize.x * scale_) / 2, (pixels.y - canvasSize.y * scale_) / 2};
}

Vec2 Viewport::toPixels(Vec2 canvasPoint) const { return canvasPoint * scale_ + offset_; }

Rect Viewport::toPixels(const Rect& canvasRect) const {
    const Vec2 topLeft = toPixels(Vec2{canvasRect.x, canvasRect.y});
    return {topLeft.x, topLeft.y, canvasRect.w * scale_, canvasRect.h * scale_};
}

Rect Viewport::canvasPixels() const { return toPixels(Rect{0, 0, canvasSize.x, canvasSize.y}); }

// Not clamped: a point over the bars gives coordinates below 0 or beyond canvasSize.
Vec2 Viewport::canvasAtWindowPoint(Vec2 windowPoint) const {
    const Vec2 pixel = scaled(windowPoint, pixelsPerPoint_);
    return (pixel - offset_) * (1 / scale_);
}

Vec2 Viewport::windowPointAt(Vec2 canvasPoint) const {
    const Vec2 pixel = toPixels(canvasPoint);
    return {pixel.x / pixelsPerPoint_.x, pixel.y / pixelsPerPoint_.y};
}

}  // namespace slime
