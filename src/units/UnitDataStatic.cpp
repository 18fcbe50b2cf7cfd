/*
 * Computes a species' level-up costs and ability growth, and gives access to its skills and to an
 * index by id. Each growth formula takes the previous value and returns the next, so a sequence
 * has to be built in order, every step from the result before it.
 */
#include "units/UnitDataStatic.h"

#include <stdexcept>

#include "platform/numbers/BigInteger.h"
#include "platform/numbers/SaturatingMath.h"
#include "units/unitskillBase.h"

namespace slime {

BigInteger UnitDataStatic::getleveupneed(std::int64_t level, const BigInteger& curneed) const {
    // Each cost is 5 % of the one before plus a quadratic term in the level. The products stay
    // far inside 64 bits for designer values; beyond that they saturate rather than wrap.
    const BigInteger growth = BigInteger::fromDouble(curneed.toDouble() * 0.05);
    const std::int64_t quadratic = multiplySaturated(multiplySaturated(level, level), levelhard);
    const std::int64_t linear = multiplySaturated(multiplySaturated(level, levelhard), 10);
    // With level 10, levelhard 2 and a previous cost of 1000 this is 1000 + 50 + 200 + 200 + 1 =
    // 1451. The final 1 makes the cost rise even where the other terms come to 0.
    return curneed + growth + quadratic + linear + 1;
}

// Returns the new value, not the increase alone, with its fraction dropped: level 8, previous 100
// and atkgrow 2 give a step of 1 + 0.1 + 2 + 1 = 4.1 and so 104.
std::int64_t UnitDataStatic::getatkup(std::int64_t level, std::int64_t curneed) const {
    const double previous = static_cast<double>(curneed);
    const double step =
        static_cast<double>(level) * 0.125 + previous * 0.001 + static_cast<double>(atkgrow) + 1.0;
    return truncateSaturated(previous + step);
}

std::int64_t UnitDataStatic::getliveup(std::int64_t level, std::int64_t curneed) const {
    const double previous = static_cast<double>(curneed);
    const double step =
        static_cast<double>(level) / 6.0 + previous * 0.0015 + static_cast<double>(livegrow) + 1.0;
    return truncateSaturated(previous + step);
}

std::string UnitDataStatic::GetSkillStr() const {
    // A second skill counts only together with a first.
    if (skill1 == nullptr) return {};
    std::string line = "[" + skill1->Name + "]";
    if (skill2 != nullptr) line += "  [" + skill2->Name + "]";
    return line;
}

// Follows the rule of GetSkillStr: skill2 is reached only when skill1 is set, and after it.
void UnitDataStatic::OnAddTo(ScrollControl& card) const {
    if (skill1 == nullptr) return;
    skill1->onAddTo(card);
    if (skill2 != nullptr) skill2->onAddTo(card);
}

// The index holds the pointers of `list`, so the definitions must outlive it.
Dictionary<std::string, const UnitDataStatic*> UnitDataStatic::byId(
    const std::vector<const UnitDataStatic*>& list) {
    Dictionary<std::string, const UnitDataStatic*> index;
    for (const UnitDataStatic* species : list) {
        if (index.contains(species->BaseID)) {
            throw std::logic_error("two species definitions share the id \"" + species->BaseID +
                                   "\"");
        }
        index.set(species->BaseID, species);
    }
    return index;
}

}  // namespace slime
