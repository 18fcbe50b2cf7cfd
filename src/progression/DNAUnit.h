#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/SubtreePart.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace slime {

class UnitDataStatic;

// One species entry of the gene research panel: its description, and either the breed button
// with its experience price (not bred yet) or, when pressed, the species' research row. It
// keeps no pointer to the species' card, which a reset destroys: the roster is asked instead.
class DNAUnit : public Component {
public:
    SubtreePart<Button> guyong;
    SubtreePart<Button> thisbtn;
    SubtreePart<Label> guyongtext;
    SubtreePart<Label> destext;
    SubtreePart<Label> costtext;
    SubtreePart<Image> icon;
    const UnitDataStatic* uds = nullptr;

    // Points the parts to this entry's own copies and binds its two buttons.
    void create() override;
    std::unique_ptr<Component> clone() const override;

    void Refresh(const UnitDataStatic& uds1);
    // Bred or not, by the battle roster.
    void Refresh();
    void frame(float dt) override;
    void Guyong();
    void onclick();

    bool bred() const { return py; }

private:
    // The breed button greys out while its experience price is out of reach.
    void showAffordable();

    bool py = false;
};

}  // namespace slime
