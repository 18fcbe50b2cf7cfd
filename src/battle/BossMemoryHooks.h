#pragma once

#include <cstdint>
#include <functional>

namespace slime {

class BossDataStatic;

// What a killed boss hands the memory manager: the gold of the kill as experience for the
// equipped memory, and now and then a new memory of the boss. The memory manager sets both
// when it is created; while they are empty there are no memories and a kill gives none.
class BossMemoryHooks {
public:
    static std::function<void(double exp)> AddExp;
    static std::function<void(std::int32_t maxnum, std::int32_t minquality, std::int32_t maxquality,
                              const BossDataStatic& bds)>
        AddRem;

    static void resetToDefaults();
};

}  // namespace slime
