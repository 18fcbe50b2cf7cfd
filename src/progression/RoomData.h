#pragma once

#include <cstdint>
#include <string>

#include "platform/json/JsonValue.h"

namespace slime {

class ScrollControl;

// One built incubation room: the species it hatches and its level. Only the species id and
// the level are saved; the card is looked up again after a load.
class RoomData {
public:
    std::string unitname;
    ScrollControl* unit = nullptr;
    std::int32_t lv = 1;

    RoomData() = default;
    // A new room at level 1 for the species of `card`.
    explicit RoomData(ScrollControl& card);

    // The card the battle holds under unitname; unchanged when it holds none.
    void loaddown();

    // The saved form {"unitname": ..., "lv": ...}, in that order.
    std::string savedText() const;
    // The saved form as a tree.
    JsonValue toJson() const;
};

}  // namespace slime
