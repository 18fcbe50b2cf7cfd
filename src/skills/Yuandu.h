#pragma once

#include <cstdint>
#include <string>

#include "units/unitskillBase.h"

namespace slime {

class BigInteger;

// The attack figure grows by a tenth of the population lost so far.
class Yuandu : public unitskillBase {
public:
    // Fills CalcDmgAct and gathers the losses in the record's longdic.
    void onAddTo(ScrollControl& card) const override;
    // "{0}:\n" + Des with {0} = Name and {1} = the losses gathered so far.
    std::string getdes(const ScrollControl& card) const override;
    std::int64_t desInput(const ScrollControl& card) const override;
    void onleave(ScrollControl& card) const override;

    // On every hit the holder takes.
    void AfterHurt(ScrollControl* card, std::int64_t loss) const;
    // (atk + gathered losses ÷ 10) × cnt.
    BigInteger calcdmg(ScrollControl* card, std::int64_t atk, std::int64_t cnt) const;
};

}  // namespace slime
