#pragma once

namespace slime {

class GameObject;
class UnitDetail;

// The detail row of the card list: the row (an entry of the list) holds the frame that is
// shown while the panel is open, which holds the panel's own scroll area, whose content is
// the level-up panel `DetailPanel` with its buttons, captions and skill texts.
class DetailRow {
public:
    static UnitDetail& build(GameObject& list);
};

}  // namespace slime
