#pragma once

#include <string>
#include <variant>

#include "platform/store/PrefsStore.h"

namespace slime {

// One stored value; the alternative held is its kind (see kindOfValue).
using PrefsValue = std::variant<int, float, std::string>;

// A key with its value, as the stores hand them to their writers.
struct PrefsEntry {
    const std::string& key;
    const PrefsValue& value;
};

inline PrefsKind kindOfValue(const PrefsValue& value) {
    switch (value.index()) {
        case 0:
            return PrefsKind::Int;
        case 1:
            return PrefsKind::Float;
        default:
            return PrefsKind::Text;
    }
}

}  // namespace slime
