#pragma once

#include <array>
#include <string_view>

namespace slime {

// The text size the player chose, one choice for the whole process. Every run of every label
// is raised to at least the choice's smallest size before the label fits its box (so a box too
// small for it still shrinks it, as TextFit says): 32 canvas px at `normal` (about 12 dp on a
// phone 1080 px wide), 40 at `large` (about 15 dp).
enum class TextSize { normal, large };
// Their names, in the order of the enum: the store, the driver and `state` write them.
inline constexpr std::array<std::string_view, 2> textSizeNames{"normal", "large"};

void setTextSize(TextSize size);
TextSize chosenTextSize();

inline constexpr float normalTextSmallest = 32;
inline constexpr float largeTextSmallest = 40;

// The size below which no text is shown at the current text size.
float smallestShownSize();

}  // namespace slime
