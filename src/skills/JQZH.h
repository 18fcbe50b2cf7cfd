#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/BossSkillBase.h"

namespace slime {

class ScrollControl;

// A timed strike of the boss on the melee or the ranged species: every `needtime` seconds,
// `goals` hits on randomly chosen species of the target list (0 or less: one hit on each).
class JQZH : public BossSkillBase {
public:
    float needtime = 0;
    // Multiplier of the boss ability the strike is based on.
    float beilv = 0;
    std::int32_t goals = 0;
    // Based on the boss's magic ability (else its physical one).
    bool ismagic = false;
    // Aimed at the melee species as melee hits (else at the ranged species).
    bool isnear = false;

    // Starts the strike timer; it belongs to the boss and goes with the boss's disposlist.
    void onAddTo(BossObject& boss) const override;
    // Des with {0} = needtime, {1} = beilv, {2} = goals; the icon shows the name itself.
    std::string getdes(BossObject& boss) const override;

    // One strike with the boss's ability as it is now.
    void skilldo(BossObject& boss) const;
    // One hit on every species of the target list, in list order.
    void skilldo1(std::int64_t ability) const;
    // `goals` hits, each on a species drawn independently from the target list.
    void skilldo2(std::int64_t ability) const;
    void skillto(ScrollControl& card, std::int64_t damage, bool melee) const;

    // The damage of one hit: ability × beilv in single precision, truncated.
    std::int64_t damageOf(std::int64_t ability) const;

private:
    // The cards the strike is aimed at, as they are when it starts.
    std::vector<ScrollControl*> targets() const;
};

}  // namespace slime
