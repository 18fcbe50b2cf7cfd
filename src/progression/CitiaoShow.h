#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/SubtreePart.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace slime {

class Citiao;

// One entry row of a memory display (pooled): the bonus text in the entry's quality colour and
// a bar of its progress toward the next level.
class CitiaoShow : public Component {
public:
    const Citiao* ct = nullptr;
    SubtreePart<Label> des;
    SubtreePart<Slider> sld;

    void create() override;
    std::unique_ptr<Component> clone() const override;

    void setct(const Citiao& ct1);
    // Shows the entry's present bonus and progress.
    void Refresh();

    // The bonus text of an entry: "近战伤害提升 +2%".
    static std::string text(const Citiao& entry);
};

}  // namespace slime
