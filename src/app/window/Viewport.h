#pragma once

#include "platform/engine/Vec2.h"

namespace slime {

// Where the 1080 x 1920 canvas sits in the window: as large as fits, centred, with bars on the
// other axis. Events come in window points, drawing goes out in pixels; the two differ on
// high-DPI screens, so both sizes are given.
class Viewport {
public:
    Viewport(Vec2 windowPoints, Vec2 outputPixels);

    Vec2 windowPoints() const { return windowPoints_; }
    // Pixels per canvas unit.
    float scale() const { return scale_; }
    Vec2 toPixels(Vec2 canvasPoint) const;
    Rect toPixels(const Rect& canvasRect) const;
    // The canvas area of the output, in pixels.
    Rect canvasPixels() const;

    Vec2 canvasAtWindowPoint(Vec2 windowPoint) const;
    Vec2 windowPointAt(Vec2 canvasPoint) const;

private:
    Vec2 windowPoints_;
    Vec2 pixelsPerPoint_;
    float scale_;
    Vec2 offset_;
};

}  // namespace slime
