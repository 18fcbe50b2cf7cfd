#pragma once

#include "platform/engine/Scene.h"
#include "platform/ui/Label.h"
#include "ui/IPanel.h"
#include "ui/PanelControl.h"
#include "ui/TipShow.h"

namespace slime {

// A battle screen reduced to what tips need: one panel, its button, the frame, the tip layer
// ("TipRoot") and a hidden toast template whose label sits on a child.
inline void buildTipScreen(Scene& scene) {
    GameObject& root = scene.root();
    GameObject& toast = root.addChild("ToastTemplate");
    toast.setActive(false);
    Label& text = toast.addChild("Text").addComponent<Label>();
    toast.addComponent<TipShow>().tip = &text;
    PanelControl& control = root.addComponent<PanelControl>();
    control.panels.push_back(&root.addChild("Panel").addComponent<IPanel>());
    control.btns.push_back(&root.addChild("Button"));
    control.kuang = &control.btns[0]->addChild("kuang");
    control.tipTemplate = &toast;
    control.TipRoot = &root.addChild("TipRoot");
}

}  // namespace slime
