/*
 * Builds the main area's panels, the bottom buttons that select them, and the layer for tips. One
 * index ties it together: panel i, button i and caption i belong to the same MainPanel value, and
 * the button's action passes that index to selectpanel. The two entry points share the
 * PanelControl: build creates and fills it, then buildTipLayer adds the tip root, template and
 * places to it, so build has to run first.
 */
#include "scenes/PanelsLayout.h"

#include <array>
#include <iterator>
#include <string>

#include "platform/engine/GameObject.h"
#include "progression/DNAPanel.h"
#include "progression/SelectRoomPanel.h"
#include "progression/StorePanel.h"
#include "scenes/BattleLayout.h"
#include "scenes/OtherPanelLayout.h"
#include "scenes/UiNodes.h"
#include "ui/IPanel.h"
#include "ui/OtherPanel.h"
#include "ui/PanelControl.h"
#include "ui/PlayerPanel.h"
#include "ui/TipShow.h"

namespace slime {

namespace {

// In the order of MainPanel.
constexpr std::array<const char*, MainPanel::count> captions{"战斗", "基因", "孵化", "记忆",
                                                             "其他"};
constexpr float buttonWidth = BattleLayout::width / captions.size();
constexpr float barHeight = BattleLayout::bottomBarHeight;
constexpr Color barTint{70, 90, 120, 255};
constexpr Color frameTint{255, 200, 80, 110};
constexpr Vec2 toastSize{800, 110};
// Opaque: a tip must read over whatever it covers.
constexpr Color toastTint{30, 30, 30, 255};
// Under TipRoot: its own place, then under the top bar, the middle and low down, for a dialog
// whose buttons it would cover.
constexpr float tipPlaces[]{0, -1000, -560, 300};
// Toasts pop up in the lower middle of the screen, over the card list.
constexpr float tipY = 300;

IPanel& addPanel(GameObject& area, int index) {
    // Indexed by MainPanel like captions, without a range check, so index must lie in 0 to count -
    // 1. A new panel needs its entry here, in captions and in the switch below.
    static constexpr std::array<const char*, captions.size()> names{
        "BattlePanel", "DNAPanel", "RoomPanel", "StorePanel", "OtherPanel"};
    GameObject& panel =
        UiNodes::image(area, names[static_cast<std::size_t>(index)], {0, 0},
                       {BattleLayout::width, BattleLayout::mainHeight}, BattleLayout::paper)
            .gameObject();
    switch (index) {
        case MainPanel::Battle:
            return panel.addComponent<PlayerPanel>();
        case MainPanel::Genes:
            return panel.addComponent<DNAPanel>();
        case MainPanel::Rooms:
            return panel.addComponent<SelectRoomPanel>();
        case MainPanel::Memories:
            return panel.addComponent<StorePanel>();
        case MainPanel::Other:
            return OtherPanelLayout::build(panel);
        default:
            // An index without a case of its own still gets a plain IPanel, so the caller has a
            // panel to store and the list keeps its numbering.
            return panel.addComponent<IPanel>();
    }
}

}  // namespace

PanelControl& PanelsLayout::build(GameObject& canvas) {
    GameObject& area = UiNodes::node(canvas, "Panels", {0, BattleLayout::mainCentreY},
                                     {BattleLayout::width, BattleLayout::mainHeight});
    PanelControl& control = area.addComponent<PanelControl>();
    // Positions are centres measured from the parent's centre, with y growing downwards, so this
    // puts the bar's lower edge at height / 2, the canvas's bottom.
    GameObject& bar =
        UiNodes::image(canvas, "BottomBar", {0, (BattleLayout::height - barHeight) / 2},
                       {BattleLayout::width, barHeight}, barTint)
            .gameObject();
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const int index = static_cast<int>(i);
        control.panels.push_back(&addPanel(area, index));
        // The centre of the i-th of equal columns. With five captions, i = 0 gives half a button
        // in from the left edge and i = 2 gives 0, the middle.
        const float x = -BattleLayout::width / 2 + buttonWidth * (static_cast<float>(i) + 0.5F);
        Button& button = UiNodes::button(
            bar, "btn" + std::to_string(i), {x, 0}, {buttonWidth - 8, barHeight - 16},
            BattleLayout::buttonFace, captions[i], 34, BattleLayout::ink);
        // index is copied because it ends with the loop pass; control is held by reference, so it
        // must live as long as the button.
        button.addAction([&control, index] { control.selectpanel(index); });
        control.btns.push_back(&button.gameObject());
    }
    // The frame is a child of the first button and takes the full column, so it stands out 4 units
    // at each side and 8 above and below the button's face.
    control.kuang =
        &UiNodes::image(*control.btns.front(), "kuang", {0, 0}, {buttonWidth, barHeight}, frameTint)
             .gameObject();
    return control;
}

void PanelsLayout::buildTipLayer(GameObject& canvas, GameObject& templates, PanelControl& control) {
    control.TipRoot = &UiNodes::node(canvas, "TipRoot", {0, tipY}, {0, 0});
    GameObject& toast =
        UiNodes::image(templates, "TipTemplate", {0, 0}, toastSize, toastTint).gameObject();
    toast.addComponent<TipShow>().tip =
        &UiNodes::label(toast, "Text", {0, 0}, toastSize, "", 32, BattleLayout::paper);
    control.tipTemplate = &toast;
    // Added to TipRoot's own 300, the places lie at 300, -700, -260 and 600 from the canvas's
    // centre.
    control.tipPlaces.assign(std::begin(tipPlaces), std::end(tipPlaces));
}

}  // namespace slime
