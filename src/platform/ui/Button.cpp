/*
 * Runs a button's stored callbacks when it is clicked, and clones it as not held down.
 */
#include "platform/ui/Button.h"

#include <utility>

#include "platform/audio/SoundBoard.h"

namespace slime {

void Button::addAction(Action action) {
    if (action) actions_.push_back(std::move(action));
}

void Button::clearActions() { actions_.clear(); }

void Button::setAction(Action action) {
    clearActions();
    addAction(std::move(action));
}

void Button::click() {
    if (!interactable) return;
    SoundBoard::current().play(Sound::tap);
    // The loop walks a copy because an action calling setAction or clearActions would invalidate
    // iterators into actions_.
    const auto running = actions_;
    for (const auto& action : running) action();
}

std::unique_ptr<Component> Button::clone() const {
    auto copy = std::make_unique<Button>(*this);
    copy->pressed_ = false;
    return copy;
}

}  // namespace slime
