#pragma once

#include <cstdint>
#include <string>

#include "units/unitskillBase.h"

namespace slime {

// The attack becomes n hits, each made with the population divided by n; n grows with the
// attack level.
class Fengqie : public unitskillBase {
public:
    // Replaces the attack (NormalAttack2).
    void onAddTo(ScrollControl& card) const override;
    // Des with {0} = n and {1} = 100 / n, the share of the population per hit in percent.
    std::string getdes(const ScrollControl& card) const override;
    std::int64_t desInput(const ScrollControl& card) const override;
    void onleave(ScrollControl& card) const override;

    // One attack.
    void skilldo(ScrollControl& card) const;

    // Number of hits at attack level `lv1`: levels 1–3 give 1, 4–12 give 2, 13–42 give 3, …
    static std::int32_t hitCount(std::int32_t lv1);
};

}  // namespace slime
