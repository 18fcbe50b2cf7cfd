#pragma once

#include <string>

namespace slime {

class BossObject;

// A boss skill: a shared designer asset, attached to the boss of every definition that lists
// it. It keeps no per-boss state in its own fields; the timers it starts go into the boss's
// disposlist, which the next boss set-up ends.
class BossSkillBase {
public:
    virtual ~BossSkillBase() = default;

    std::string Name;
    std::string BaseID;
    std::string Des;

    // Attaches the skill's behaviour to the boss.
    virtual void onAddTo(BossObject& boss) const { (void)boss; }
    // The description shown for this boss.
    virtual std::string getdes(BossObject& boss) const {
        (void)boss;
        return Name + ":\n" + Des;
    }
    // Undoes everything onAddTo did for this boss.
    virtual void onleave(BossObject& boss) const { (void)boss; }
};

}  // namespace slime
