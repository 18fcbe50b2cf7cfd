#pragma once

namespace slime {

class ConfirmDialog;
class GameObject;

// The confirmation dialog over the whole screen, hidden until an action asks: a dimmed cover,
// and a box with the heading, what the action loses, 确认 and 取消.
class ConfirmDialogLayout {
public:
    static ConfirmDialog& build(GameObject& canvas);
};

}  // namespace slime
