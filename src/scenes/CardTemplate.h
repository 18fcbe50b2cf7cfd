#pragma once

namespace slime {

class GameObject;

// The template of one unit card (`UnitScroll`): a tappable 1000 x 220 entry with the species'
// head icon on the left and its description on the right.
class CardTemplate {
public:
    static GameObject& build(GameObject& parent);
};

}  // namespace slime
