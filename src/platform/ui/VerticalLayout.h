#pragma once

#include <memory>

#include "platform/ui/ChildLayout.h"

namespace slime {

// Stacks the active children top-down inside the object, centred horizontally: the first
// child's top edge sits `padding` below the object's top edge, then each next child
// `spacing` below the one before (heights after the child's scale). Inactive children take
// no room. With fitHeight the object's own height becomes what the children need, padding
// on both ends included (the content of a scrolling list).
class VerticalLayout : public ChildLayout {
public:
    void setSpacing(float spacing) { set(spacing_, spacing); }
    void setPadding(float padding) { set(padding_, padding); }
    void setFitHeight(bool fit) { set(fitHeight_, fit); }

    std::unique_ptr<Component> clone() const override {
        return std::make_unique<VerticalLayout>(*this);
    }

private:
    void place() override;

    float spacing_ = 0;
    float padding_ = 0;
    bool fitHeight_ = false;
};

}  // namespace slime
