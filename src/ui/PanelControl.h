#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "ui/IPanel.h"

namespace slime {

// The battle screen's main panels in the order of their bottom buttons: the index of each in
// PanelControl's lists and the one selectpanel() takes.
struct MainPanel {
    static constexpr int Battle = 0;
    static constexpr int Genes = 1;
    static constexpr int Rooms = 2;
    static constexpr int Memories = 3;
    static constexpr int Other = 4;
    static constexpr int count = 5;
};

// The switcher of the battle screen's main panels, one per screen, and the one way to show a
// tip. Exactly one panel stands in the main area; the others are parked off-screen and two
// panels only ever exchange places, so switching creates and destroys nothing.
class PanelControl : public Component {
public:
    static PanelControl* ins;

    // The first is shown when the screen is created.
    std::vector<IPanel*> panels;
    // The bottom button of each panel, same indexing.
    std::vector<GameObject*> btns;
    IPanel* curpanel = nullptr;
    // The selection frame on the shown panel's button.
    GameObject* kuang = nullptr;
    // Carries a TipShow; kept hidden, copied by the tip pool.
    GameObject* tipTemplate = nullptr;
    GameObject* TipRoot = nullptr;
    // Where a toast may stand, local y under TipRoot, the preferred first: it takes the first
    // that leaves an open dialog's buttons uncovered.
    std::vector<float> tipPlaces;

    // Where a panel waits while it is not shown, in its parent's units.
    static constexpr float parkedX = 5000;
    static constexpr float tipStartScale = 0.6F;
    static constexpr double tipSeconds = 0.5;
    static constexpr double tipFadeSeconds = 0.25;

    // How long a toast stays at full size before it fades: long enough to read it, longer for
    // a longer text.
    static double readingSeconds(const std::string& des);

    // Parks every panel but the first and sets up the tip pool. Throws std::logic_error for a
    // screen wired without panels, buttons for them, frame or tip layer.
    void create() override;
    void destroyed() override;

    // Shows the panel of bottom button `btnid`; false (and nothing changes) for an index
    // outside the panels or the buttons.
    bool selectpanel(int btnid);
    // A toast with `des` that grows to full size in half a second, stays while it is read,
    // fades and goes back to the pool.
    void showTips(const std::string& des);
    // The same on the current switcher; dropped while there is none.
    static void tip(const std::string& des);
    // A tip that says no (not enough gold, nothing to import): the same, with the error sound.
    static void refuse(const std::string& des);
};

}  // namespace slime
