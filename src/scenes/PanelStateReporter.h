#pragma once

namespace slime {

// The `panel` member of the headless driver's `state` answer: the index of the shown main
// panel (the bottom button that selects it), null while no battle screen exists.
class PanelStateReporter {
public:
    static void registerPanel();
};

}  // namespace slime
