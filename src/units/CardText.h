#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/ShownInputs.h"

namespace slime {

class UnitDataStatic;
class unitskillBase;

// The text of a unit card. Most changes are of the population and the interval after it; the
// lines above them (name, level, bonus, abilities, attack type) and the skill line are kept
// with their inputs and formatted again only when one of those moved. The result is the
// whole pattern formatted at once: a composite pattern formats piece by piece.
class CardText {
public:
    struct Inputs {
        const UnitDataStatic& definition;
        std::int32_t lv;
        std::int64_t attackAbility;
        std::int64_t liveAbility;
        const std::string& typeName;
        std::int64_t Count;
        // Shown after the species' own skills; nullptr for none.
        const unitskillBase* extra;
        float interval;
        // The reincarnation bonus of the level-up price.
        double bonus;
    };

    std::string compose(const Inputs& inputs);

private:
    ShownInputs<const UnitDataStatic*, std::int32_t, std::int64_t, std::int64_t, const std::string*,
                double>
        headShown_;
    std::string head_;
    ShownInputs<const UnitDataStatic*, const unitskillBase*> skillsShown_;
    std::string skills_;
};

}  // namespace slime
