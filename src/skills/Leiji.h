#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "units/unitskillBase.h"

namespace slime {

class BigInteger;

// The species turns ranged, deals 30 % damage and is registered as a lightning holder, so that
// it also strikes whenever a Fanzhen holder is hit.
class Leiji : public unitskillBase {
public:
    // The BaseID the designer data gives this skill; Fanzhen finds the holders under it.
    static constexpr std::string_view holdersId = "leiji";

    void onAddTo(ScrollControl& card) const override;
    // "{0}:\n" + Des with {0} = Name.
    std::string getdes(const ScrollControl& card) const override;
    // Gives the species its own attack type back; a melee one returns to the near list.
    void onleave(ScrollControl& card) const override;

    // 30 % of atk × cnt, by way of floating point.
    static BigInteger calcdmg(ScrollControl* card, std::int64_t atk, std::int64_t cnt);
};

}  // namespace slime
