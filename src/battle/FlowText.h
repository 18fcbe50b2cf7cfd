#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/SubtreePart.h"
#include "platform/engine/Vec2.h"
#include "platform/numbers/BigInteger.h"
#include "platform/ui/Label.h"

namespace slime {

// One floating damage number: rises over the boss, then goes back to its pool. The number is
// placed by its own object's local position. It shows the sum of the hits given to it, all on
// one boss: the one it belongs to.
class FlowText : public Component {
public:
    SubtreePart<Label> text;

    void create() override;
    std::unique_ptr<Component> clone() const override;

    // Shows `dealt` to the boss `owner` from `start`, rising.
    void show(std::uint64_t owner, const BigInteger& dealt, Vec2 start);
    // Adds a hit: the number shows the sum and rises again from where it started.
    void add(const BigInteger& dealt);
    std::uint64_t owner() const { return owner_; }
    Vec2 start() const { return start_; }

    // Rises `y` units in 0.5 s (the canvas y grows downward), fading out, then setDisable().
    void Moving(float y);
    // Hides the number and hands it back to the pool.
    void setDisable();

    static constexpr double riseSeconds = 0.5;
    static constexpr float rise = 50;

private:
    void rerise();

    std::uint64_t owner_ = 0;
    BigInteger total_;
    Vec2 start_;
};

}  // namespace slime
