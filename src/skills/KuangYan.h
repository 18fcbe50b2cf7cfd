#pragma once

#include <cstdint>
#include <string>

#include "units/unitskillBase.h"

namespace slime {

// The attack becomes n hits, each at about 1/n + 5 % of the attack ability; n grows with the
// attack level.
class KuangYan : public unitskillBase {
public:
    // Replaces the attack (NormalAttack2).
    void onAddTo(ScrollControl& card) const override;
    // Des with {0} = n and {1} = 1 / n + 0.05, the share of the attack ability per hit.
    std::string getdes(const ScrollControl& card) const override;
    std::int64_t desInput(const ScrollControl& card) const override;
    void onleave(ScrollControl& card) const override;

    // One attack.
    void skilldo(ScrollControl& card) const;

    // Number of hits at attack level `lv1`: levels 1–3 give 1, 4–9 give 2, 10–29 give 3, …
    static std::int32_t hitCount(std::int32_t lv1);
    // The attack figure of each of n hits. The truncated remainder is taken off, so a
    // fractional figure rounds up: 100 gives 105 at n = 1, 56 at n = 2, 39 at n = 3.
    static std::int64_t hitAttack(std::int64_t attackAbility, std::int32_t n);
};

}  // namespace slime
