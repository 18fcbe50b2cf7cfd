#pragma once

#include "platform/json/JsonValue.h"

namespace slime {

class BattleManager;
class GameObject;

// The dialog that reports the gains of the time away: a full-screen popup that takes every tap
// while it shows (the battle goes on behind it), its message, the doubling button and a close
// button. Hidden until the battle manager shows it.
class OfflineDialog {
public:
    static void build(GameObject& canvas, BattleManager& battle);
    // The message while the dialog shows; null otherwise (the driver's `state`).
    static JsonValue shownMessage();
};

}  // namespace slime
