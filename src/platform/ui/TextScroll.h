#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/ui/TextSize.h"

namespace slime {

// On a scroll view over long texts: each label directly in the view's content grows to the
// height its wrapped text takes at the player's text size (by the game font's measures, as the
// driver fits labels), so the view scrolls through a text that would otherwise shrink to fit,
// and the view goes back to the top when a text's height changes.
class TextScroll : public Component {
public:
    void frame(float dt) override;
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<TextScroll>(*this);
    }

private:
    std::uint64_t seenVersions_ = 0;
    bool seenAny_ = false;
};

}  // namespace slime
