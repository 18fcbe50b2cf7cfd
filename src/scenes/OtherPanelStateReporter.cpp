/*
 * Registers the "other" reporter, which looks up OtherPanel::ins on each call and answers null
 * while there is no panel.
 */
#include "scenes/OtherPanelStateReporter.h"

#include "platform/driver/StateReport.h"
#include "platform/engine/GameObject.h"
#include "ui/OtherPanel.h"

namespace slime {

namespace {

JsonValue textOf(const Label* label) {
    return label != nullptr ? JsonValue::string(label->text()) : JsonValue();
}

JsonValue shownPage(const OtherPanel& other) {
    if (other.Mask == nullptr || !other.Mask->active) return {};
    return JsonValue::object({{"Title", textOf(other.Title)}, {"Des", textOf(other.Des)}});
}

}  // namespace

void OtherPanelStateReporter::registerPanel() {
    StateReport::addReporter("other", [] {
        const OtherPanel* other = OtherPanel::ins;
        // The lambda's return type is deduced, so this has to be spelled JsonValue(); a bare {}
        // would not compile here.
        if (other == nullptr) return JsonValue();
        // The keys AdCd and Adcd differ only in case: the first is a label's text, the second a
        // number.
        return JsonValue::object({
            {"LunhuiTimes", textOf(other->LunhuiTimes)},
            {"AdTimes", textOf(other->AdTimes)},
            {"showhidetext", textOf(other->showhidetext)},
            {"AdCd", textOf(other->AdCd)},
            {"Adcd", JsonValue::number(other->Adcd)},
            {"page", shownPage(*other)},
        });
    });
}

}  // namespace slime
