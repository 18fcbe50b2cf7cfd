#pragma once

#include <string_view>

namespace slime {

// One style of drawn text, in output pixels.
struct TextStyle {
    int pixelSize = 1;
    bool bold = false;
    bool italic = false;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// How wide and tall text comes out; the font book answers it, tests answer it with fixed widths.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;

    virtual float width(std::string_view utf8, const TextStyle& style) = 0;
    // Distance from one line's top to the next one's.
    virtual float lineHeight(const TextStyle& style) = 0;
    // Distance from a line's top to its baseline.
    virtual float ascent(const TextStyle& style) = 0;
};

}  // namespace slime
