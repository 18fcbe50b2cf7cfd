#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/SubtreePart.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/RemData.h"

namespace slime {

// The best quality among the entries of `memory` (0 for none): the colour its name is shown in.
std::int32_t bestQuality(const RemData& memory);

// One memory in the grid of the memories panel (pooled): the boss picture, its name and level
// in the colour of its best entry quality, and the marker shown only on the equipped memory. A
// press selects it.
class RemIns : public Component {
public:
    std::shared_ptr<RemData> data;
    std::int32_t id = 0;
    SubtreePart<Image> icon;
    // The equipped marker.
    SubtreePart<Label> Equip;
    // Name and level.
    SubtreePart<Label> info;

    // Resolves the parts of a copy and binds the object's button to clkthis.
    void create() override;
    std::unique_ptr<Component> clone() const override;

    // Shows `rdata` under a new id, unique among the stored memories and never 0.
    void setdata(std::shared_ptr<RemData> rdata);
    // The object is named after the id ("Rem<id>"), so a script finds a memory by its id.
    void setId(std::int32_t memoryId);
    void clkthis();
    void showEquipped(bool equipped);
    // Name, level (the sum of the entries' levels, which experience raises) and colour again.
    void showInfo();
};

}  // namespace slime
