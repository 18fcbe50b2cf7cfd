#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/Dictionary.h"

namespace slime {

class BigInteger;
class unitskillBase;
class ScrollControl;

// One species definition: designer data, shared and never changed at run time.
class UnitDataStatic {
public:
    virtual ~UnitDataStatic() = default;

    std::string Name;
    std::int64_t defaultAttackAbility = 0;
    std::int64_t defaultLiveAbility = 0;
    std::int64_t levelhard = 0;
    double fanzhiHard = 1.0;
    std::int32_t atkType = 0;
    const unitskillBase* skill1 = nullptr;
    const unitskillBase* skill2 = nullptr;
    std::string BaseID;
    std::string sprite;
    std::int64_t atkgrow = 0;
    std::int64_t livegrow = 0;
    float attacktime = 1.0f;
    std::int64_t buycost = 0;

    // Cost of the level-up from total level `level`, given the cost of the one before it.
    virtual BigInteger getleveupneed(std::int64_t level, const BigInteger& curneed) const;
    std::int64_t getatkup(std::int64_t level, std::int64_t curneed) const;
    std::int64_t getliveup(std::int64_t level, std::int64_t curneed) const;
    std::string GetSkillStr() const;
    void OnAddTo(ScrollControl& card) const;

    // The species of `list` by BaseID. The designer data is checked when it is read, so two
    // with one id are a wiring fault: std::logic_error.
    static Dictionary<std::string, const UnitDataStatic*> byId(
        const std::vector<const UnitDataStatic*>& list);
};

}  // namespace slime
