#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/SubtreePart.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace slime {

class ScrollControl;

// One species of the room picker; pressing it chooses the species for the new room.
class SelectFuhuaObect : public Component {
public:
    ScrollControl* data = nullptr;
    SubtreePart<Image> icon;
    // The species' name beside its picture.
    SubtreePart<Label> nametext;

    // Points the parts to this item's own copies and binds the item's press to click.
    void create() override;
    std::unique_ptr<Component> clone() const override;

    // Shows the species of `card`.
    void show(ScrollControl& card);
    void click();
};

}  // namespace slime
