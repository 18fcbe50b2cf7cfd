/*
 * Translates SDL mouse, wheel and touch events into down, move, up and wheel calls on the pointer
 * it is given, with positions converted to canvas units. mouseDown_ and finger_ remember which
 * press is in progress, so moves and releases without a matching press are dropped.
 */
#include "app/window/PointerBridge.h"

#include "app/window/Viewport.h"
#include "platform/ui/Pointer.h"

namespace slime {
namespace {

Vec2 mousePoint(int x, int y, const Viewport& viewport) {
    return viewport.canvasAtWindowPoint({static_cast<float>(x), static_cast<float>(y)});
}

Vec2 fingerPoint(const SDL_TouchFingerEvent& finger, const Viewport& viewport) {
    // SDL gives finger positions as fractions of the window, unlike mouse positions: 0.5 across a
    // window 540 wide is 270.
    const Vec2 window = viewport.windowPoints();
    return viewport.canvasAtWindowPoint({finger.x * window.x, finger.y * window.y});
}

}  // namespace

bool PointerBridge::handle(const SDL_Event& event, const Viewport& viewport,
                           PointerInput& pointer) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
                return false;
            }
            mouseDown_ = true;
            pointer.down(mousePoint(event.button.x, event.button.y, viewport));
            return true;
        case SDL_MOUSEMOTION:
            // Motion counts only while the left button is held; plain hovering is not passed on.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) {
                return false;
            }
            pointer.move(mousePoint(event.motion.x, event.motion.y, viewport));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                !mouseDown_) {
                return false;
            }
            mouseDown_ = false;
            pointer.up(mousePoint(event.button.x, event.button.y, viewport));
            return true;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) {
                return false;
            }
            // A flipped direction means the system has reversed the sign, so it is turned back
            // here. Three notches toward the player arrive as -3 and become +360 canvas units once
            // negated and multiplied by 120.
            const float notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED
                                      ? -event.wheel.preciseY
                                      : event.wheel.preciseY;
            // Turned up (away from the player) shows what is above: toward the top of the content.
            pointer.wheel(mousePoint(event.wheel.mouseX, event.wheel.mouseY, viewport),
                          -notches * unitsPerNotch);
            return true;
        }
        case SDL_FINGERDOWN:
            // While one finger is down, further ones are ignored. They do not take over when it
            // lifts either, since only a new touch sets finger_.
            if (finger_) {
                return false;
            }
            finger_ = event.tfinger.fingerId;
            pointer.down(fingerPoint(event.tfinger, viewport));
            return true;
        case SDL_FINGERMOTION:
            // An empty optional never equals an id, so this also drops motion when no finger is
            // being followed.
            if (finger_ != event.tfinger.fingerId) {
                return false;
            }
            pointer.move(fingerPoint(event.tfinger, viewport));
            return true;
        case SDL_FINGERUP:
            if (finger_ != event.tfinger.fingerId) {
                return false;
            }
            finger_.reset();
            pointer.up(fingerPoint(event.tfinger, viewport));
            return true;
        default:
            return false;
    }
}

}  // namespace slime
