#pragma once

namespace slime {

class ConfirmDialog;
class GameObject;
class ResetSummary;

// The confirmation dialog over the whole screen, hidden until an action asks: a dimmed cover,
// and a box with the heading, what the action loses, 确认 and 取消.
class ConfirmDialogLayout {
public:
    static ConfirmDialog& build(GameObject& canvas);
    // The popup after a reborn or a reincarnation, in the same box: the heading, what it paid,
    // reset and kept, and 知道了.
    static ResetSummary& buildResetSummary(GameObject& canvas);
};

}  // namespace slime
