#pragma once

namespace slime {

class Engine;
class GameObject;
class PointerInput;

// What a key does to the UI is a tap a finger could make: at a button's centre, and only where
// a tap there lands on that button. A dialog's cover or the tutorial's overlay over it keeps
// the key out as it keeps the finger out, and the tap runs what a finger's runs (the button's
// actions, then the release watchers the tutorial follows).
class PopupBack {
public:
    // Taps the button on `button` when a tap at its centre lands on it; false, and nothing
    // happens, when something else would take the tap.
    static bool tapIfReached(PointerInput& pointer, const GameObject& button);
    // The back action (Esc, a phone's back): taps the close or cancel button
    // (Button::closesPopup) of the topmost popup whose close a tap reaches; false, and nothing
    // happens, when no open popup has one that a tap reaches.
    static bool closeTopmost(Engine& engine, PointerInput& pointer);
};

}  // namespace slime
