/*
 * A frame that is neither vouched for nor unchanged places the children again, then records the
 * result for the next check.
 */
#include "platform/ui/ChildLayout.h"

#include "platform/engine/GameObject.h"

namespace slime {

void ChildLayout::apply() {
    place();
    kept_.record(gameObject(), settings());
}

void ChildLayout::applyIfMoved() {
    if (!kept_.unchanged(gameObject(), settings())) apply();
}

void ChildLayout::frame(float dt) {
    (void)dt;
    if (!kept_.vouched(gameObject())) applyIfMoved();
}

}  // namespace slime
