#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "platform/store/SaveText.h"

namespace slime {

// The one check of a save text before it replaces the whole save, for the command line's
// --import and the Other panel's import alike: sound as a text (SaveText), at least one key,
// and every value the game reads at a start readable by the game's own typed reads, so what
// is imported is what the game then shows.
class SaveTextCheck {
public:
    // The values, or one line saying why the text is refused.
    static std::variant<SaveText::Values, std::string> read(std::string_view text);
};

}  // namespace slime
