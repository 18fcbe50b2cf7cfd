#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Color.h"

namespace slime {

class GameObject;
class Image;
class Label;

// What a celebration shows: a heading, a line below it in the heading's colour, and a picture
// beside them (the species bred, the species of the room, the boss of the memory).
struct Cheer {
    std::string heading;
    std::string detail;
    std::string sprite;
    Color colour;
};

// The short word of joy after a breed, a room built or upgraded and a memory found: a caption
// and a picture on a dark plate that pop up, rise a little and fade out within lifeSeconds,
// drawn over everything (a popup that takes no taps, so play goes on under it). It stands at
// the first of its places that covers no button of an open dialog (clearPlace). A newer one takes
// the place of one still shown. Its object is the popup itself.
class Celebration : public Component {
public:
    static Celebration* ins;
    Label* caption = nullptr;
    Image* picture = nullptr;
    // Where it may stand, centre y in its parent's units, the preferred first.
    std::vector<float> places;

    // The caption's colour for a breed and a room, the kill gold's.
    static constexpr Color gold{255, 210, 60, 255};
    static constexpr double lifeSeconds = 1.3;
    static constexpr double popSeconds = 0.25;
    static constexpr float popFrom = 0.6F;
    static constexpr float rise = 60;

    void create() override;
    void destroyed() override;

    // On the current screen's celebration; nothing while there is none.
    static void celebrate(const Cheer& cheer);
    void show(const Cheer& cheer);
    bool shown() const;
};

}  // namespace slime
