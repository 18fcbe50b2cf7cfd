#pragma once

#include <memory>

#include "platform/engine/Event.h"
#include "platform/ui/PointerEvents.h"

namespace slime {

// A press-and-hold button: the press raises onpressed, the release (wherever it happens)
// raises cancelpressed. Nothing is timed or repeated in between.
class PressdeButton : public PointerEvents {
public:
    using MyEvent = Event<>;

    MyEvent cancelpressed;
    MyEvent onpressed;

    PressdeButton();
    PressdeButton(const PressdeButton&) = delete;
    PressdeButton& operator=(const PressdeButton&) = delete;
    ~PressdeButton() override = default;

    // A copy starts without listeners: they are attached to it by whoever made it.
    std::unique_ptr<Component> clone() const override;
};

}  // namespace slime
