/*
 * Holds one pending action between ask() and the player's answer: confirm() runs it, cancel()
 * drops it. When ask() runs the action at once, nothing is stored.
 */
#include "ui/ConfirmDialog.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "state/Settings.h"

namespace slime {

ConfirmDialog* ConfirmDialog::ins = nullptr;

void ConfirmDialog::create() { ins = this; }

void ConfirmDialog::destroyed() {
    // Another dialog may have registered since, and its pointer must survive this one's end.
    if (ins == this) ins = nullptr;
}

void ConfirmDialog::ask(const std::string& heading, const std::string& text,
                        std::function<void()> action) {
    if (!Settings::confirmations() || ins == nullptr) {
        action();
        return;
    }
    // A second ask() before an answer replaces the pending action, and the first one never runs.
    ins->action_ = std::move(action);
    if (ins->title != nullptr) ins->title->showText(heading);
    if (ins->des != nullptr) ins->des->showText(text);
    ins->setShown(true);
}

bool ConfirmDialog::shown() const {
    const GameObject* dialog = gameObject().parent();
    return (dialog != nullptr ? *dialog : gameObject()).activeInHierarchy();
}

void ConfirmDialog::confirm() {
    // The action may ask again: it runs from a copy, after the dialog closed.
    const auto action = std::move(action_);
    // A moved-from std::function has unspecified content, so it is emptied explicitly, and before
    // the call, since the action may store a new one through ask().
    action_ = nullptr;
    setShown(false);
    if (action) action();
}

void ConfirmDialog::cancel() {
    action_ = nullptr;
    setShown(false);
}

void ConfirmDialog::setShown(bool shown) {
    GameObject* dialog = gameObject().parent();
    (dialog != nullptr ? *dialog : gameObject()).setActive(shown);
}

}  // namespace slime
