#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Label.h"

namespace slime {

// The currency bar: gold, experience, gene points and memory fragments, rewritten every frame
// in full with group separators.
class TopPanel : public Component {
public:
    Label* cointext = nullptr;
    Label* ExpText = nullptr;
    Label* dnaText = nullptr;
    Label* jiyiText = nullptr;

    void frame(float dt) override;
};

}  // namespace slime
