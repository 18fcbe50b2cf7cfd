#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"

namespace slime {

class Label;

// The dialog that asks before an action loses something the player cannot get back (a memory
// discarded, a paid offer closed unused): what is lost, 确认 and 取消. Its object is the
// dialog's box; the box's parent is the dialog as a whole.
class ConfirmDialog : public Component {
public:
    static ConfirmDialog* ins;
    Label* title = nullptr;
    Label* des = nullptr;

    void create() override;
    void destroyed() override;

    // Opens the dialog, `action` to run on 确认; runs `action` at once when the confirmations
    // are switched off, or when the screen has no dialog.
    static void ask(const std::string& heading, const std::string& text,
                    std::function<void()> action);

    bool shown() const;
    // Closes the dialog, then runs the action asked about.
    void confirm();
    // Closes the dialog; nothing happens.
    void cancel();

private:
    void setShown(bool shown);

    std::function<void()> action_;
};

}  // namespace slime
