#pragma once

#include <string>

namespace slime {

class unitskillBase;

// The process-wide skill registry by BaseID. It is filled once when the battle scene starts and
// is never cleared; runtime records find their extra skill in it.

// Adds `skill` under its BaseID; a second skill with the same BaseID is rejected (false).
bool registerSkill(const unitskillBase& skill);

// The registered skill with BaseID `id`, or nullptr when none is registered under it.
const unitskillBase* findSkill(const std::string& id);

}  // namespace slime
