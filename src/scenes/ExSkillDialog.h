#pragma once

namespace slime {

class ExSkill;
class GameObject;

// The extra-skill dialog over the whole screen, hidden until the detail panel opens it: a
// dimmed cover that keeps touches from the screen below, and a box with the list view (the
// skills on offer, the first price, the pay button), the draw view (three offer buttons, the
// next price, the re-roll button) and the close button.
class ExSkillDialog {
public:
    static ExSkill& build(GameObject& canvas);
};

}  // namespace slime
