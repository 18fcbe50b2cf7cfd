#pragma once

namespace slime {

class Celebration;
class GameObject;

// The celebration of the battle screen (ui/Celebration): a dark plate with a picture and a
// two-line caption in a black rim, hidden until an event shows it.
class CelebrationView {
public:
    static Celebration& build(GameObject& canvas);
};

}  // namespace slime
