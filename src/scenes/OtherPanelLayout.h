#pragma once

namespace slime {

class GameObject;
class OtherPanel;

// The other panel's column of entries with its counters, and its dialog: a cover over the
// whole screen with a title, a body and the confirm and cancel buttons.
class OtherPanelLayout {
public:
    // Adds the panel's component and entries to `panel`, one of the main panels.
    static OtherPanel& build(GameObject& panel);
    // The dialog and the backup list, hidden, on the overlay layer: each covers the whole
    // screen, tips excepted.
    static void buildDialog(GameObject& layer, OtherPanel& other);
};

}  // namespace slime
