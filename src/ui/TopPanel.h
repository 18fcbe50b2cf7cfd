#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Label.h"

namespace slime {

// The currency bar: gold, experience, gene points and memory fragments, rewritten every frame
// in full with group separators, and once at set-up so the amounts show before the first frame.
class TopPanel : public Component {
public:
    Label* cointext = nullptr;
    Label* ExpText = nullptr;
    Label* dnaText = nullptr;
    Label* jiyiText = nullptr;

    void setUp() override;
    void frame(float dt) override;

private:
    void refresh();
};

}  // namespace slime
