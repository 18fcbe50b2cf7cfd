#include "skills/Leiji.h"

#include <algorithm>
#include <vector>

#include "battle/BattleManager.h"
#include "units/ScrollControl.h"
#include "units/UnitDataRuntime.h"
#include "units/UnitDataStatic.h"

namespace slime {

namespace {

constexpr std::int32_t ranged = 1;

// Takes `card` out of `from` and appends it to `to`; nothing when it is not in `from` (a card
// being loaded is in neither list yet: the battle files it by the type the skills leave).
void moveCard(ScrollControl& card, std::vector<ScrollControl*>& from,
              std::vector<ScrollControl*>& to) {
    const auto found = std::find(from.begin(), from.end(), &card);
    if (found == from.end()) return;
    from.erase(found);
    to.push_back(&card);
}

}  // namespace

void Leiji::onAddTo(ScrollControl& card) const {
    UnitDataRuntime& record = *card.runtimedata;
    if (record.attackType != ranged) {
        if (BattleManager* battle = BattleManager::ins) {
            moveCard(card, battle->NearUnits, battle->FarUnits);
        }
        record.attackType = ranged;
    }
    record.CalcDmgAct = &Leiji::calcdmg;
    addHolder(card);
}

std::string Leiji::getdes(const ScrollControl& /*card*/) const { return namedDes(); }

void Leiji::onleave(ScrollControl& card) const {
    UnitDataRuntime& record = *card.runtimedata;
    const std::int32_t own =
        record.unitbase != nullptr ? record.unitbase->atkType : record.attackType.get();
    if (own != ranged) {
        if (BattleManager* battle = BattleManager::ins) {
            moveCard(card, battle->FarUnits, battle->NearUnits);
        }
        record.attackType = own;
    }
    record.CalcDmgAct = nullptr;
    removeHolder(card);
}

BigInteger Leiji::calcdmg(ScrollControl* /*card*/, std::int64_t atk, std::int64_t cnt) {
    return BigInteger::fromDouble((BigInteger(atk) * BigInteger(cnt)).toDouble() * 0.3);
}

}  // namespace slime
