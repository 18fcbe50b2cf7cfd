#pragma once

#include "platform/ui/TextMetrics.h"

namespace slime {

// The game font's measures without the font: the advance widths, ascent and line height of
// WenQuanYi Micro Hei (the face the window looks for first): a text's advances summed and
// cut to whole pixels, its synthetic bold a tenth of the size wider, as the window's
// font library measures it. Printable ASCII and a few symbols take their own widths,
// everything else one em, as the face's CJK glyphs and full-width punctuation do. Kerning is
// left out, so a text may come out a pixel from the window's: the driver fits labels with it
// (docs/driver.md, `ui`'s `font`).
class GameFontMetrics : public TextMetrics {
public:
    float width(std::string_view utf8, const TextStyle& style) override;
    float lineHeight(const TextStyle& style) override;
    float ascent(const TextStyle& style) override;
};

}  // namespace slime
