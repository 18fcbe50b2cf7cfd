#pragma once

namespace slime {

class BattleManager;
class BossObject;
class GameObject;

// The boss at the top of the battle panel: its picture (a tap goes to the battle manager), the
// area damage numbers rise in, its name, life, gains and abilities, and its skill icons.
class BossView {
public:
    // `templates` is the hidden holder the skill-icon template goes into.
    static BossObject& build(GameObject& panel, GameObject& templates, BattleManager& battle);
    // The template of one floating damage number.
    static GameObject& buildFlowTextTemplate(GameObject& templates);
};

}  // namespace slime
