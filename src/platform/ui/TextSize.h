#pragma once

#include <array>
#include <string_view>

namespace slime {

// The text size the player chose, one choice for the whole process. `large` raises every run
// of every label to at least largeTextSmallest canvas px before the label fits its box (so a
// box too small for it still shrinks it, as TextFit says); `normal` shows the designed sizes.
enum class TextSize { normal, large };
// Their names, in the order of the enum: the store, the driver and `state` write them.
inline constexpr std::array<std::string_view, 2> textSizeNames{"normal", "large"};

void setTextSize(TextSize size);
TextSize chosenTextSize();

inline constexpr float largeTextSmallest = 40;

// The size below which no text is shown at the current text size (0 at `normal`).
float smallestShownSize();

}  // namespace slime
