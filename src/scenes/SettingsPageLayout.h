#pragma once

namespace slime {

class GameObject;
class SettingsPage;

// The settings page: a popup over the whole screen with a row for each setting (its name on
// the left, its choices, switch or volume on the right), the game's version and a close
// button. Built hidden on `layer`, in the title screen and in the battle alike.
class SettingsPageLayout {
public:
    static SettingsPage& build(GameObject& layer);
};

}  // namespace slime
