#pragma once

#include "units/unitskillBase.h"

namespace slime {

class UnitDataRuntime;

// Every level-up also raises the other ability by half the step its own next level-up brings.
class Zhuozhuang : public unitskillBase {
public:
    void onAddTo(ScrollControl& card) const override;
    void onleave(ScrollControl& card) const override;

    // After every level-up; the other ability's growth list is left as it is, and what is added
    // stays with the record.
    void onlvup(UnitDataRuntime& record, bool isatk) const;
};

}  // namespace slime
