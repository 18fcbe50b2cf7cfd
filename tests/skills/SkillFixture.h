#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/numbers/BigInteger.h"
#include "support/BattleSceneFixture.h"
#include "units/unitskillBase.h"

namespace slime {

// The battle scene with the test's own species, a boss that does not die and the cards'
// own attack timers paused, so that only what a test or a skill sets off hits the boss.
// Every hit the boss takes is noted with the damage it dealt.
class SkillFixture : public BattleSceneFixture {
protected:
    // Counter-attack strength of the boss unless a test sets another.
    static constexpr std::int64_t bossAttack = 5;

    void SetUp() override { startBattle(); }

    // Loads the battle scene (again, as a restart would: everything saved comes back, nothing
    // else), then pauses the cards and makes the boss sturdy and observed.
    void startBattle() {
        start();
        BattleManager::pause = true;
        boss().bdr.life = *BigInteger::parse("1000000000000000000000000000000");
        boss().bdr.attack = bossAttack;
        boss().showhidedmg = [this](const BigInteger& dealt) { hits.push_back(dealt); };
        hits.clear();
    }

    // A new species carrying `skill1` (and `skill2`), melee (0) or ranged (1).
    UnitDataStatic& speciesWith(const unitskillBase& skill1, std::int32_t atkType = 0,
                                const unitskillBase* skill2 = nullptr) {
        UnitDataStatic& species = addSpecies("k" + std::to_string(speciesList.size()), atkType);
        species.skill1 = &skill1;
        species.skill2 = skill2;
        return species;
    }

    // The card of a newly owned species carrying `skill` (its skills attached).
    ScrollControl& holder(const unitskillBase& skill, std::int32_t atkType = 0,
                          const unitskillBase* skill2 = nullptr) {
        return manager().testmake(speciesWith(skill, atkType, skill2));
    }

    // The card of a newly owned species without skills.
    ScrollControl& plainCard(std::int32_t atkType = 0) {
        return manager().testmake(addSpecies("p" + std::to_string(speciesList.size()), atkType));
    }

    // Runs frames of 0.1 s for `seconds` of game time.
    void advance(double seconds) {
        for (double done = 0; done < seconds - 1e-9; done += 0.1) engine.runFrame(0.1);
    }

    // Saves the game and loads the battle scene again, as quitting and starting would.
    void reload() {
        DataManager::mgr->SaveData();
        startBattle();
    }

    // Counts the counter-attacks (melee hits) `card` takes from now on.
    int& counterAttacksOn(ScrollControl& card) {
        int& count = probeCounts_.emplace_back(0);
        card.runtimedata->onAfterNearAttackedevent.subscribe(
            &count, "probe", [&count](ScrollControl*, std::int64_t) { ++count; });
        return count;
    }

    // The damage each hit on the boss dealt, in order.
    std::vector<BigInteger> hits;

private:
    // Stable addresses: the probes refer to their counters.
    std::deque<int> probeCounts_;
};

}  // namespace slime
