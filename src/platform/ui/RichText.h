#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Color.h"
#include "platform/ui/TextRun.h"

namespace slime {

// The game's rich text: <b>, <i>, <size=N>, <color=name|#rrggbb|#rrggbbaa> and their closing
// tags, nested; '\n' breaks the line. Tag names are lower case; a value may be quoted.
// Whatever is not a well-formed tag is text and is shown as written, so a designer's typo
// shows up on screen instead of swallowing the line. A closing tag with nothing open to close
// is dropped. Sizes outside 1..maxSize are treated as a typo too: no text may ask the
// renderer for a font of absurd size. <lt> stands for a '<' that opens no tag.
class RichText {
public:
    static constexpr float maxSize = 512;

    static RichText parse(std::string_view markup, float baseSize, Color baseColor);
    // Markup that shows `text` exactly as written, tags and all: for text the designers did
    // not write (a name read from a save) put among markup.
    static std::string escape(std::string_view text);

    // Adjacent text of the same style is one run; there are no empty text runs.
    const std::vector<TextRun>& runs() const { return runs_; }
    // Raises every run smaller than `smallest` to it (the player's large text size).
    void showAtLeast(float smallest);
    // The text with the tags removed and line breaks as '\n'.
    std::string plainText() const;

private:
    std::vector<TextRun> runs_;
};

}  // namespace slime
