#pragma once

#include <string>
#include <utility>

#include "platform/ui/Label.h"

namespace slime {

// Texts rewritten every frame mostly come out as they were: an unchanged text is not parsed
// and laid out again.
inline void showText(Label& label, std::string text) {
    if (label.text() != text) label.setText(std::move(text));
}

}  // namespace slime
