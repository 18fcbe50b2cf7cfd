/*
 * Defines the two callbacks, empty at start and after a reset; callers test them before calling.
 */
#include "battle/BossMemoryHooks.h"

namespace slime {

std::function<void(double)> BossMemoryHooks::AddExp;
std::function<void(std::int32_t, std::int32_t, std::int32_t, const BossDataStatic&)>
    BossMemoryHooks::AddRem;

void BossMemoryHooks::resetToDefaults() {
    AddExp = nullptr;
    AddRem = nullptr;
}

}  // namespace slime
