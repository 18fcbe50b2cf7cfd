#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/json/Dictionary.h"
#include "units/skillget.h"

namespace slime {

class ScrollControl;
class unitskillBase;

// The skill registry and the current extra-skill offer. One object in the battle scene; it must
// be set up before the battle manager, whose cards look their extra skills up in the registry.
class SkillManager : public Component {
public:
    // Every skill that is registered and may be offered as an extra skill, in offer order
    // (designer data, wired by the scene).
    std::vector<const unitskillBase*> usableskilllist;
    static SkillManager* ins;
    static skillget curskillget;
    // BaseID -> skill.
    static Dictionary<std::string, const unitskillBase*> skilldic;

    // Becomes ins; a new battle scene starts from an empty registry and an empty offer.
    void create() override;
    // Fills the registry from usableskilllist.
    void setUp() override;
    void destroyed() override;

    // Enters `skill` under its BaseID; a second skill with the same BaseID is refused (false).
    static bool registerSkill(const unitskillBase& skill);
    // Makes the offer for `card`'s species current: usableskilllist without the skills its
    // species skills exclude and without the species skills themselves.
    static void setskillget(ScrollControl& card);

    // Back to a fresh process: no manager, empty registry, empty offer.
    static void resetToDefaults();
};

}  // namespace slime
