#pragma once

namespace slime {

class Engine;
class Scene;

// The title scene "Title": the game's name, a slime and the start button, with the
// controller that sets up the ad network and the object that carries the first-game flag
// into the battle.
class TitleScene {
public:
    static constexpr const char* name = "Title";
    // What the start button says to a returning player.
    static constexpr const char* returningCaption = "继续游戏";

    static void build(Scene& scene);

    // From the title that has just been loaded straight into the battle, as a returning
    // player's start would go: no tutorial follows.
    static void startAsReturningPlayer(Engine& engine);
};

}  // namespace slime
