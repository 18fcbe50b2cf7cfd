#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/numbers/BigInteger.h"
#include "platform/ui/Label.h"
#include "platform/ui/ShownInputs.h"

namespace slime {

// The currency bar: gold, experience, gene points and memory fragments with group separators,
// each rewritten when its value changed, and once at set-up so the amounts show before the
// first frame.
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

    ShownInputs<std::int64_t> coinShown_;
    ShownInputs<BigInteger> expShown_;
    ShownInputs<std::int64_t> dnaShown_;
    ShownInputs<std::int64_t> jiyiShown_;
};

}  // namespace slime
