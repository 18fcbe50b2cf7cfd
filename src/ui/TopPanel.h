#pragma once

#include <cstdint>
#include <optional>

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
    // The bar's figures other than experience, and its labels' versions as it last left them.
    struct Sources {
        std::int64_t coin;
        std::int64_t dna;
        std::int64_t jiyi;
        std::uint64_t coinVersion;
        std::uint64_t expVersion;
        std::uint64_t dnaVersion;
        std::uint64_t jiyiVersion;
        std::uint64_t notation;  // notationRevision()
        bool operator==(const Sources&) const = default;
    };

    void refresh();
    Sources read() const;

    // While these and the experience read as they were, a frame has nothing to rewrite.
    std::optional<Sources> kept_;
    BigInteger keptExp_;

    ShownInputs<std::int64_t> coinShown_;
    ShownInputs<BigInteger> expShown_;
    ShownInputs<std::int64_t> dnaShown_;
    ShownInputs<std::int64_t> jiyiShown_;
};

}  // namespace slime
