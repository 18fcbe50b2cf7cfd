#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/SubtreePart.h"
#include "platform/ui/Label.h"

namespace slime {

// One boss skill icon: the name always shows; the description panel (the parent of
// `detail`, a popup on the overlay layer) shows only while the icon is held.
class BossSkillShow : public Component {
public:
    SubtreePart<Label> detail;
    SubtreePart<Label> Name;

    // Points the parts to this icon's own copies, hides the description and binds the icon's
    // press-and-hold button (on the icon or below it) to showdetail.
    void create() override;
    std::unique_ptr<Component> clone() const override;

    void setdes(const std::string& s, const std::string& ss);
    void showdetail(bool flag);

private:
    GameObject* detailPanel() const;
};

}  // namespace slime
