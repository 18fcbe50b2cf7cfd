/*
 * Registers the "panel" reporter, which turns the control's current panel into its position in the
 * panels list.
 */
#include "scenes/PanelStateReporter.h"

#include <algorithm>

#include "platform/driver/StateReport.h"
#include "ui/PanelControl.h"

namespace slime {

void PanelStateReporter::registerPanel() {
    StateReport::addReporter("panel", [] {
        const PanelControl* control = PanelControl::ins;
        if (control == nullptr) return JsonValue();
        const auto& panels = control->panels;
        // The entries are pointers, compared by address; the third panel gives 2, and a curpanel
        // outside the list gives null.
        const auto shown = std::find(panels.begin(), panels.end(), control->curpanel);
        if (shown == panels.end()) return JsonValue();
        return JsonValue::number(static_cast<std::int64_t>(shown - panels.begin()));
    });
}

}  // namespace slime
