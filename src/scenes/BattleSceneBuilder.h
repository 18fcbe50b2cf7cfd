#pragma once

namespace slime {

class DataManager;
class GameContent;
class GameObject;
class Scene;

// The battle screen under the scene root: currency bar, the five main panels with the boss
// and the card list on the battle panel, bottom buttons, tip layer and the hidden templates;
// wires the battle manager's and the game state's designer fields to it.
class BattleSceneBuilder {
public:
    // Returns the battle manager's object, which must be set up after the skill registry and
    // before the incubation rooms.
    static GameObject& build(Scene& scene, const GameContent& content, DataManager& data);
};

}  // namespace slime
