#pragma once

namespace slime {

class DataManager;
class GameContent;
class GameObject;
class Scene;

// The objects whose set-up order matters: the battle manager restores the roster after the
// skill registry is filled, and the rooms panel looks up its species' cards after that.
struct BattleSceneObjects {
    GameObject& battle;
    GameObject& rooms;
};

// The battle screen under the scene root: currency bar, the five main panels with the boss
// and the card list on the battle panel, bottom buttons, tip layer and the hidden templates;
// wires the battle manager's and the game state's designer fields to it.
class BattleSceneBuilder {
public:
    static BattleSceneObjects build(Scene& scene, const GameContent& content, DataManager& data);
};

}  // namespace slime
