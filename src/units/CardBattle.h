#pragma once

#include <string>
#include <vector>

#include "platform/json/Dictionary.h"

namespace slime {

class BigInteger;
class ScrollControl;
class ScrollView;
class UnitDetail;

// The battle as its cards see it: the list they stand in, the level-up panel that opens below a
// tapped card, the pause, and the boss their hits land on. The battle manager is the one such
// battle; it is `current` while it is the battle.
class CardBattle {
public:
    // The list of cards; switched off while a card's detail panel is open.
    ScrollView* view = nullptr;
    // The level-up panel; three levels up is its row in the list.
    UnitDetail* DetailPanel = nullptr;
    // While true no card advances its attack timer.
    static bool pause;
    // Skill id -> cards carrying that skill; the skills keep these lists themselves.
    static Dictionary<std::string, std::vector<ScrollControl*>> unitlists;
    static CardBattle* current;

    // One hit of `card` on the current boss; nothing while there is no boss.
    virtual void hitBoss(ScrollControl& card, const BigInteger& dmg, bool isnear) = 0;

protected:
    CardBattle() = default;
    CardBattle(const CardBattle&) = default;
    CardBattle& operator=(const CardBattle&) = default;
    ~CardBattle() = default;
};

}  // namespace slime
