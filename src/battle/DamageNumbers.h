#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/Vec2.h"

namespace slime {

class BigInteger;
class FlowText;
class GameObject;

// The damage numbers over the boss view, so that they stay readable however fast hits come:
// at most `most` at once, each in a row of its own and wholly inside the picture area (rising
// included); a hit beyond them adds to the newest number when that one belongs to the same
// boss, else the oldest number makes way.
class DamageNumbers {
public:
    static constexpr std::size_t most = 5;

    // A number for `dealt` to the boss `owner` under `parent`, whose centre is that of the
    // picture area of size `area`. `across` and `row` (each in [0, 1)) pick where a new number
    // goes: how far across, and which of the free rows.
    void show(GameObject& parent, Vec2 area, std::uint64_t owner, const BigInteger& dealt,
              double across, double row);
    // The numbers showing, oldest first.
    const std::vector<FlowText*>& shown();

private:
    // Where a number of `box` size starts in row `lane`.
    static Vec2 startOf(Vec2 area, Vec2 box, std::size_t lane, double across);
    std::size_t freeLane(Vec2 area, Vec2 box, double row) const;

    std::vector<FlowText*> live_;
};

}  // namespace slime
