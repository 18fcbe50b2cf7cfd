#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/SubtreePart.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace slime {

class RoomData;

// One slot of the room list: a built room (its species' picture, level and speed) or the
// empty slot at the end, which builds the next room when pressed.
class FuhuaRoom : public Component {
public:
    SubtreePart<Image> tex;
    // The room in this slot, owned by the room panel; null for the empty slot.
    RoomData* data = nullptr;
    SubtreePart<Label> lv;
    SubtreePart<Label> speed;
    // What the empty slot says; hidden once a room is loaded.
    SubtreePart<Label> emptytext;

    // Points the parts to this slot's own copies and binds the slot's press to click.
    void create() override;
    std::unique_ptr<Component> clone() const override;

    void click();
    void load(RoomData& rd);
    void refreshui();
    // One hatching pass: the room's yield with the "种群孵化" research joins the population.
    void Fuhua();
    // What one pass adds: ((bonus + 1) × ability) ÷ breeding difficulty, truncated.
    std::int64_t amount() const;
};

}  // namespace slime
