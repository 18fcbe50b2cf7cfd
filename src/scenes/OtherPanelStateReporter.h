#pragma once

namespace slime {

// The other panel in the driver's `state`: its counters, the switch caption and the page
// the dialog shows (null while it is closed).
class OtherPanelStateReporter {
public:
    static void registerPanel();
};

}  // namespace slime
