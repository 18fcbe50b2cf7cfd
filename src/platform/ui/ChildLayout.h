#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TransformStamp.h"

namespace slime {

// A component that places its owner's active children. Places again only when something it
// reads moved, and rests until then; apply() does it now, for code that needs the positions at
// once.
class ChildLayout : public Component {
public:
    ChildLayout() { restWhile(&kept_); }
    ChildLayout(const ChildLayout& other) : Component(other) { restWhile(&kept_); }
    ChildLayout& operator=(const ChildLayout&) = delete;
    ~ChildLayout() override = default;

    void apply() {
        place();
        kept_.take(gameObject());
    }
    // apply() unless the last placement still holds.
    void applyIfMoved() {
        if (!kept_.holds()) apply();
    }
    // The placement, as the stamp of what it read; a scroll view rests on it too.
    const TransformStamp& placed() const { return kept_; }

    void frame(float dt) override {
        (void)dt;
        applyIfMoved();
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
    TransformStamp kept_;
};

}  // namespace slime
