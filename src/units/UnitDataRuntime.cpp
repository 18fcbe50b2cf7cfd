#include "units/UnitDataRuntime.h"

#include <limits>
#include <utility>

#include "platform/numbers/SaturatingMath.h"
#include "state/DNADataM.h"
#include "state/DataManager.h"
#include "units/SkillManager.h"
#include "units/UnitDataStatic.h"

namespace slime {

UnitDataRuntime::UnitDataRuntime() : dnadata(std::make_shared<DNAData>()) {}

UnitDataRuntime::UnitDataRuntime(const UnitDataStatic& definition)
    : unitbase(&definition),
      attackType(definition.atkType),
      attackAbility(definition.defaultAttackAbility),
      liveAbility(definition.defaultLiveAbility),
      UnitBaseID(definition.BaseID) {
    levelcost.reserve(windowSize);
    atkgrow.reserve(windowSize);
    lifegrow.reserve(windowSize);
    levelcost.push_back(definition.getleveupneed(lv(), 0));
    atkgrow.push_back(definition.getatkup(lv1, 0));
    lifegrow.push_back(definition.getliveup(lv2, 0));
    // Entry i of each window belongs to the level i steps above the current one.
    while (levelcost.size() < windowSize) {
        const auto k = static_cast<std::int64_t>(levelcost.size());
        levelcost.push_back(costAbove(k, levelcost.back()));
        atkgrow.push_back(definition.getatkup(k + lv1, atkgrow.back()));
        lifegrow.push_back(definition.getliveup(k + lv2, lifegrow.back()));
    }
    dnadata = DNADataM::getdata(UnitBaseID);
    restoreExtraSkill();
    // The first record of a species opens its history and, once ever, its cost reduction.
    if (!DataManager::hislvdic.contains(UnitBaseID)) {
        DataManager::hislvdic.set(UnitBaseID, 1);
        if (!DataManager::LvUpDec.contains(UnitBaseID)) DataManager::LvUpDec.set(UnitBaseID, 0.0);
    }
}

void UnitDataRuntime::OnLoadDone() {
    // A record whose species is no longer defined keeps no definition; the roster decides.
    if (const UnitDataStatic* const* definition = DataManager::udsdic.find(UnitBaseID)) {
        unitbase = *definition;
        attackType = unitbase->atkType;
    }
    dnadata = DNADataM::getdata(UnitBaseID);
    restoreExtraSkill();
}

void UnitDataRuntime::restoreExtraSkill() {
    ExtraSkillExist = false;
    ExtraSkill = nullptr;
    const std::string* skillId = DataManager::ExtraSkillDic.find(UnitBaseID);
    if (skillId == nullptr) return;
    // A table entry naming an unregistered skill stays in the table, unattached, so the skill
    // comes back if the designer data brings it back.
    ExtraSkill = SkillManager::skilldic.get(*skillId, nullptr);
    ExtraSkillExist = ExtraSkill != nullptr;
}

BigInteger UnitDataRuntime::costAbove(std::int64_t steps, const BigInteger& previous) const {
    return unitbase->getleveupneed(static_cast<std::int64_t>(lv1) + lv2 + steps - 1, previous);
}

void UnitDataRuntime::levelup(bool isatk, const BigInteger& cost) {
    // Without its definition a record has no growth rules; the roster keeps such records out
    // of the battle, and this keeps them unchanged if one slips through.
    if (unitbase == nullptr) return;
    // The total level is a 32-bit number: at its top there is no next level to sell.
    if (lv() == std::numeric_limits<std::int32_t>::max()) return;
    DataManager::Exp -= cost;
    BigInteger next = costAbove(static_cast<std::int64_t>(levelcost.size()), levelcost.back());
    levelcost.advance(std::move(next));
    if (isatk) {
        attackAbility = addSaturated(attackAbility, atkgrow.front());
        lv1 += 1;
        // The entry past the window, as the one at its end grows.
        atkgrow.advance(unitbase->getatkup(static_cast<std::int64_t>(atkgrow.size()) - 1 + lv1,
                                           atkgrow.back()));
    } else {
        liveAbility = addSaturated(liveAbility, lifegrow.front());
        lv2 += 1;
        lifegrow.advance(unitbase->getliveup(static_cast<std::int64_t>(lifegrow.size()) - 1 + lv2,
                                             lifegrow.back()));
    }
    // A missing history entry (a damaged save) is opened with this level rather than lost.
    std::int32_t* history = DataManager::hislvdic.find(UnitBaseID);
    if (history == nullptr || *history < lv()) DataManager::hislvdic.set(UnitBaseID, lv());
    OnLvUp.raise(*this, isatk);
}

}  // namespace slime
