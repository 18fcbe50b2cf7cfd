#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/KeptPlacement.h"

namespace slime {

// A component that places its owner's active children. Runs every frame, and places again
// only when something it reads moved; apply() does it now, for code that needs the positions
// at once.
class ChildLayout : public Component {
public:
    void apply() {
        place();
        kept_.record(gameObject());
    }
    // apply() unless the last placement still holds.
    void applyIfMoved() {
        if (!kept_.unchanged(gameObject())) apply();
    }
    // For the owner's scroll view, which has just called applyIfMoved() as the last thing in
    // its frame step: this layout's own step, when it comes next, skips the same check.
    void checkedForNextStep() { kept_.vouchForNextStep(); }

    void frame(float dt) override {
        (void)dt;
        if (!kept_.vouched()) applyIfMoved();
    }

protected:
    virtual void place() = 0;
    // Sets one of the layout's settings; the next check places again.
    template <class T>
    void set(T& setting, T value) {
        setting = value;
        kept_.forget();
    }

private:
    KeptPlacement kept_;
};

}  // namespace slime
