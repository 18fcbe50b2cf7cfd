/*
 * Keeps a process-wide registry of skills by BaseID and works out which skills a card's species
 * may be offered. create clears the static state, setUp then enters the scene's list, and
 * setskillget narrows a copy of that list into curskillget. The pointers are borrowed, so the
 * skills must outlive the registry and the offer.
 */
#include "units/SkillManager.h"

#include <algorithm>

#include "units/ScrollControl.h"
#include "units/UnitDataRuntime.h"
#include "units/UnitDataStatic.h"
#include "units/unitskillBase.h"

namespace slime {

SkillManager* SkillManager::ins = nullptr;
skillget SkillManager::curskillget;
Dictionary<std::string, const unitskillBase*> SkillManager::skilldic;

namespace {

// Removes the first occurrence of `skill` (identity of the asset), if any.
void removeFirst(std::vector<const unitskillBase*>& pool, const unitskillBase* skill) {
    const auto found = std::find(pool.begin(), pool.end(), skill);
    if (found != pool.end()) pool.erase(found);
}

void removeExcluded(std::vector<const unitskillBase*>& pool, const unitskillBase* speciesSkill) {
    if (speciesSkill == nullptr) return;
    for (const unitskillBase* excluded : speciesSkill->unusebaleskills) removeFirst(pool, excluded);
}

}  // namespace

void SkillManager::create() {
    // Must come first, since it also clears ins.
    resetToDefaults();
    ins = this;
}

void SkillManager::setUp() {
    // When two skills share a BaseID, the earlier one in the list stays registered.
    for (const unitskillBase* skill : usableskilllist) registerSkill(*skill);
}

void SkillManager::destroyed() {
    // If another manager has already become ins, it stays in place.
    if (ins == this) ins = nullptr;
}

bool SkillManager::registerSkill(const unitskillBase& skill) {
    if (skilldic.contains(skill.BaseID)) return false;
    skilldic.set(skill.BaseID, &skill);
    return true;
}

void SkillManager::setskillget(ScrollControl& card) {
    std::vector<const unitskillBase*> pool;
    // Copied, so that the removals below leave the scene's list whole for the next offer.
    if (ins != nullptr) pool = ins->usableskilllist;
    const UnitDataStatic* species =
        card.runtimedata != nullptr ? card.runtimedata->unitbase : nullptr;
    if (species != nullptr) {
        removeExcluded(pool, species->skill1);
        removeExcluded(pool, species->skill2);
        if (species->skill1 != nullptr) removeFirst(pool, species->skill1);
        if (species->skill2 != nullptr) removeFirst(pool, species->skill2);
    }
    curskillget.unit = &card;
    curskillget.usableskills = std::move(pool);
}

void SkillManager::resetToDefaults() {
    ins = nullptr;
    skilldic.clear();
    curskillget = skillget();
}

}  // namespace slime
