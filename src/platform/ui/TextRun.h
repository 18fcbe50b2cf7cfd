#pragma once

#include <string>

#include "platform/ui/Color.h"

namespace slime {

// One stretch of text drawn in one style. A line break is a run of its own (lineBreak set,
// text empty), so a renderer draws runs left to right and starts a new line at each break.
struct TextRun {
    std::string text;
    float size = 0;
    bool bold = false;
    bool italic = false;
    Color color;
    bool lineBreak = false;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

}  // namespace slime
