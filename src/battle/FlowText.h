#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/SubtreePart.h"
#include "platform/ui/Label.h"

namespace slime {

// One floating damage number: rises over the boss, then goes back to its pool. The number is
// placed by its own object's local position.
class FlowText : public Component {
public:
    SubtreePart<Label> text;

    void create() override;
    std::unique_ptr<Component> clone() const override;

    // Rises `y` units in 0.5 s (the canvas y grows downward), then setDisable().
    void Moving(float y);
    // Hides the number and hands it back to the pool.
    void setDisable();

    static constexpr double riseSeconds = 0.5;
};

}  // namespace slime
