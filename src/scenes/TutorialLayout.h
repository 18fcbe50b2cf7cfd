#pragma once

namespace slime {

class GameContent;
class GameObject;

// The tutorial overlay over the whole battle screen, hidden until a first game shows it, and
// the driver of its targets (the designer's guideList).
class TutorialLayout {
public:
    static void build(GameObject& canvas, const GameContent& content);
};

}  // namespace slime
