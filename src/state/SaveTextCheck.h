#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/store/SaveText.h"

namespace slime {

// The one check of a save text before it replaces the whole save, for the command line's
// --import and the Other panel's import alike: sound as a text (SaveText), at least one key,
// and every value the game reads at a start readable by the game's own reads, so what is
// imported is what the game then shows.
class SaveTextCheck {
public:
    // A dry read of what one part of the game reads at a start: the game's own parse of its
    // keys from the current store, noting what it cannot read through UnreadableValues and
    // changing nothing else (no game state, no store, no seed drawn).
    using Read = void (*)();

    // The values, or one line saying why the text is refused.
    static std::variant<SaveText::Values, std::string> read(std::string_view text);

    // The reads of the folders above state/ (the battle, the rooms, the memories, ...), which
    // the check runs after its own: set by the front ends' setup (SaveReads), cleared with the
    // process-wide state.
    static void setReads(std::vector<Read> reads);
};

}  // namespace slime
