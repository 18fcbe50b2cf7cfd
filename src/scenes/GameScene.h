#pragma once

namespace slime {

class GameContent;
class Scene;

// The battle scene "Game": the tree of the game's managers and panels, their designer fields
// and their set-up order.
class GameScene {
public:
    static constexpr const char* name = "Game";

    // Resets the process-wide game state, then builds the tree from the designer data of the
    // folder the front end chose (the built-in one when none was set).
    static void build(Scene& scene);
    // The same tree from `content`, which must outlive the scene (tests build it in memory).
    static void buildFrom(Scene& scene, const GameContent& content);
};

}  // namespace slime
