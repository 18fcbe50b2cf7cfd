#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "content/SkillParameters.h"
#include "units/unitskillBase.h"

namespace slime {

// The slime skill types that skills.json may name in `type`: each builds its asset and reads
// its own designer parameters. The loader fills the base fields (Name, BaseID, Des,
// unusebaleskills) afterwards.
class SkillFactory {
public:
    struct Type {
        std::string_view name;
        // How many placeholders the type's description fills, {0} to {filled - 1}; 0 when it
        // shows `Des` as written.
        int filled = 0;
        std::function<std::unique_ptr<unitskillBase>(const SkillParameters&)> make;
    };

    // The type named `name`, or nullptr when there is none.
    static const Type* find(std::string_view name);
    // Every type name, comma-separated, for the message about an unknown type.
    static std::string names();
};

}  // namespace slime
