#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/LifeToken.h"
#include "platform/engine/TransformStamp.h"

namespace slime {

class GameObject;
class ChildLayout;

// A vertical scroll area. The viewport is this object's rect; the content is one child,
// which may be taller than the viewport. With V the viewport height, C the content height
// (after its scale) and range = max(0, C - V), a vertical position p (1 = top, 0 = bottom)
// places the content at
//     content.localPosition.y = (C - V) / 2 - (1 - p) * range
// so at p = 1 the content's top edge is on the viewport's top edge and at p = 0 its bottom
// edge on the viewport's bottom edge; content no taller than the viewport stays top-aligned.
// The content's x is left alone. Position is applied again in a frame where the content may
// have grown (the content's VerticalLayout or GridLayout, if it has one, is placed first; it
// places again only when something it reads moved); otherwise the view rests.
class ScrollView : public Component {
public:
    // The content must be a child of this object; it is remembered by name, so a copy of a
    // template finds its own content child.
    void setContent(GameObject& child);
    GameObject* content() const;

    float verticalPosition() const { return position_; }
    // Clamped to 0..1; a value that is not a number is ignored.
    void setVerticalPosition(float position);
    // Moves the view `units` toward the bottom of the content (negative: toward the top),
    // clamped at both ends. Works whatever `scrolling` says; the pointer checks it.
    void scrollBy(float units);
    // How far the content can move: max(0, content height - viewport height).
    float scrollRange() const;

    // Off: drags and the wheel leave the position alone (code may still set it).
    bool scrolling = true;
    // Nothing under this object can be touched outside the viewport.
    bool clipsChildren = true;

    // Places the content for the current position now.
    void apply();

    void frame(float dt) override;
    const LifeToken& lifeToken() const { return lifeToken_; }
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<ScrollView>(*this);
    }

private:
    // The content and its layouts, found again only after the tree changed.
    void resolve();

    std::string contentName_;
    const GameObject* resolvedFor_ = nullptr;
    std::uint64_t resolvedTree_ = 0;
    GameObject* content_ = nullptr;
    ChildLayout* layout_ = nullptr;
    TransformStamp placed_;
    float position_ = 1;
    LifeToken lifeToken_;
};

}  // namespace slime
