#pragma once

#include "platform/engine/Component.h"

namespace slime {

class ScrollControl;

// The extra-skill dialog as the level-up panel opens it; the skills define it.
class ExtraSkillDialog : public Component {
public:
    // Opens the dialog for `card`'s species.
    virtual void firstshow(ScrollControl& card) = 0;
};

}  // namespace slime
