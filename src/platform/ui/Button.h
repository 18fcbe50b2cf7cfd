#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/LifeToken.h"

namespace slime {

class PointerInput;

// A tappable element running its actions, in the order added, when clicked. A copy of a
// template button keeps the template's actions (the whole list, not only those a designer
// would have wired), so an action that must refer to the copy itself is added after copying.
class Button : public Component {
public:
    using Action = std::function<void()>;

    void addAction(Action action);
    void clearActions();
    // Replaces every action by this one.
    void setAction(Action action);
    std::size_t actionCount() const { return actions_.size(); }

    // Runs the actions when interactable. An action may change the button's own actions;
    // the click still runs the list it started with.
    void click();

    bool interactable = true;
    // The close or cancel button of the popup it lies on: what the back action (Esc, a phone's
    // back) taps (PopupBack).
    bool closesPopup = false;

    // Held down by the pointer: between the down and the up, unless a drag took the touch.
    bool pressed() const { return pressed_; }

    const LifeToken& lifeToken() const { return lifeToken_; }

    std::unique_ptr<Component> clone() const override;

private:
    friend class PointerInput;

    std::vector<Action> actions_;
    bool pressed_ = false;
    LifeToken lifeToken_;
};

}  // namespace slime
