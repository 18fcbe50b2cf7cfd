/*
 * Keeps pointers to skills owned elsewhere in one table, so a registered skill must outlive its
 * last lookup.
 */
#include "skills/SkillLookup.h"

#include "platform/Dictionary.h"
#include "skills/unitskillBase.h"

namespace slime {

namespace {

Dictionary<std::string, const unitskillBase*>& registry() {
    // Built on the first call, so registration does not depend on the order in which globals are
    // initialised.
    static Dictionary<std::string, const unitskillBase*> skills;
    return skills;
}

}  // namespace

bool registerSkill(const unitskillBase& skill) {
    if (registry().contains(skill.BaseID)) return false;
    registry().set(skill.BaseID, &skill);
    return true;
}

const unitskillBase* findSkill(const std::string& id) { return registry().get(id, nullptr); }

}  // namespace slime
