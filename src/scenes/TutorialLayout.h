#pragma once

namespace slime {

class GameContent;
class GameObject;
class UnitDetail;

// The tutorial overlay over the whole battle screen, hidden until a first game shows it, with
// its caption box, and the driver of its targets (the designer's guideList and guideCaptions);
// the step of the level-up panel's first button waits for a level-up.
class TutorialLayout {
public:
    static void build(GameObject& canvas, const GameContent& content, UnitDetail& detail);
};

}  // namespace slime
