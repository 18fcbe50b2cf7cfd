#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Vec2.h"
#include "platform/ui/Material.h"

namespace slime {

class GameObject;
class Label;

// The tutorial overlay: a dark picture over the whole screen with one rectangular hole over the
// current target and the step's caption on a box beside the hole. Touches outside the hole stop
// at the overlay; inside it they reach the control below, and a tap on the target (or a button
// inside it) released in the hole runs OnClickTargetRect. The hole reaches the window as
// the material parameter "_ScreenClipRect": left, top, right, bottom, y counted from the top.
class HoleMask : public Component {
public:
    std::function<void()> OnClickTargetRect;
    // The caption's box, a child of the overlay, and its text.
    GameObject* captionBox = nullptr;
    Label* caption = nullptr;

    // The parameter for a target whose top-left and bottom-right corners are the screen
    // points `topLeft` and `bottomRight` (y counted upward from the bottom edge).
    static Vec4 clipRect(Vec2 topLeft, Vec2 bottomRight, float canvasHeight);
    // Where a caption box of size `box` stands for the hole `hole` on a canvas of size
    // `canvas` (canvas rects, y down), as the offset of its centre from the canvas's centre:
    // below the hole, or above it when the screen ends first, never over it while either side
    // has room, always inside the screen.
    static Vec2 captionCentre(const Rect& hole, Vec2 box, Vec2 canvas);

    // Finds the canvas above, its height and the material; wires the touch filter and the
    // release watcher of the object.
    void create() override;
    // The target may move (a list scrolls, a panel opens): the hole follows it.
    void frame(float dt) override;

    // Opens the hole over `target`, with `text` beside it (no box when empty).
    void Show(GameObject& target, std::function<void()> callback, const std::string& text = {});
    bool ContainsScreenPoint(Vec2 screenPoint) const;
    // Hides the overlay and forgets the target and the callback.
    void Hide();

private:
    void placeHole();
    void placeCaption();
    // True when `tapped` is the target or lies inside it.
    bool tappedTarget(const GameObject* tapped) const;
    // True when no tree or transform changed since the last look (the target's world rect
    // cannot have moved); otherwise remembers the engine's count for the next look.
    bool unmovedSinceLastLook();

    GameObject* canvasRT = nullptr;
    float canvasHeight = 0;
    float canvasWidth = 0;
    Material* material = nullptr;
    GameObject* targetRect = nullptr;
    Rect placed_;
    std::uint64_t seenChanges_ = ~std::uint64_t{0};
};

}  // namespace slime
