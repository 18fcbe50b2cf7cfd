#pragma once

namespace slime {

// The game's version: the build's project version (CMakeLists.txt), printed by --version.
inline constexpr const char* gameVersion = SLIME_VERSION;
// What the title screen and the settings page show.
inline constexpr const char* versionCaption = "版本 " SLIME_VERSION;

}  // namespace slime
