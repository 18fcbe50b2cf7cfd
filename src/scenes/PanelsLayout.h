#pragma once

namespace slime {

class GameObject;
class PanelControl;

// The main area with its five panels (battle, genes, incubation, memories, other), the row of
// bottom buttons with the selection frame, and the tip layer with its toast template.
// Panels whose content comes with later features stand empty until then.
class PanelsLayout {
public:
    // Panel 0, the battle panel, is the one the battle is built into.
    static PanelControl& build(GameObject& canvas);
    // The tip layer; built last so that toasts lie on top of everything.
    static void buildTipLayer(GameObject& canvas, GameObject& templates, PanelControl& control);
};

}  // namespace slime
