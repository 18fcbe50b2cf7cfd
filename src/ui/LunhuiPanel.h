#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace slime {

class Label;

// The reincarnation dialog (its object is the dialog's content; the dialog is the parent):
// the reward of a simple reincarnation, fixed when the dialog opens, and the choice between a
// simple and a complete one.
class LunhuiPanel : public Component {
public:
    Label* Des = nullptr;
    std::int64_t CanGet = 0;

    // The memory fragments a simple reincarnation pays now: (sum of the level history) ^ 1.05,
    // raised by the memory bonus "记忆碎片获取提升".
    static std::int64_t reward();
    // The dialog text for `canGet`, every ordinary space made a no-break one.
    static std::string text(std::int64_t canGet);
    // What both reincarnations leave as it is, shown below the dialog text.
    static const char* const keptText;

    void open();
    void confirm(bool iswhole);
    void cancel();
};

}  // namespace slime
