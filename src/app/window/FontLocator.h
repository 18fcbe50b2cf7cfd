#pragma once

#include <string>
#include <vector>

namespace slime {

// Which font files the window draws text with: a font with Chinese glyphs first, then fonts
// that fill in glyphs it lacks.
class FontLocator {
public:
    // The file named by the setting (the SLIME_FONT environment variable) when it exists, then
    // the first well-known CJK font found; after it the fallback fonts present. A setting that
    // names no file is reported on `report` and passed over.
    static std::vector<std::string> find(const char* setting, std::string* report);
};

}  // namespace slime
