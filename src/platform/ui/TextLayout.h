#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/Vec2.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/TextRun.h"

namespace slime {

// A stretch of one run placed on a line.
struct TextPiece {
    std::string text;
    std::size_t run = 0;  // index into the label's runs (its colour)
    TextStyle style;
    float x = 0;
    float width = 0;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    float y = 0;  // top of the line in the block
    float width = 0;
    float height = 0;
    float ascent = 0;
};

struct TextBlock {
    std::vector<TextLine> lines;
    float width = 0;
    float height = 0;
    bool splitWord = false;  // a word wider than the line had to break at characters
};

// Breaks a label's runs into lines no wider than a width: Chinese (and other CJK) text may
// break before any character, other text only at spaces; a word wider than the whole line
// breaks at characters. Closing punctuation never starts a line and opening punctuation
// never ends one. Spaces at a wrap point are dropped; an explicit line break always breaks.
class TextLayout {
public:
    // Run sizes are canvas units; `scale` turns them into pixels. A maxWidth of 0 or less
    // means one line per explicit line break, however long.
    static TextBlock lay(const std::vector<TextRun>& runs, float scale, float maxWidth,
                         TextMetrics& metrics);
    // The factor of the runs' sizes at which they fit `box` (pixels; a side of 0 or less does
    // not bound them), as TextFit decides it: what the window draws and the driver reports.
    static float fitFactor(const std::vector<TextRun>& runs, float scale, Vec2 box,
                           TextMetrics& metrics);
};

}  // namespace slime
