#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/SubtreePart.h"
#include "platform/ui/Label.h"

namespace slime {

// One tip toast, a popup on the overlay layer, recycled through the object pool.
class TipShow : public Component {
public:
    SubtreePart<Label> tip;

    void create() override;
    std::unique_ptr<Component> clone() const override;

    void showtip(const std::string& des);
};

}  // namespace slime
