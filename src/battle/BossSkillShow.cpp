#include "battle/BossSkillShow.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/PressdeButton.h"

namespace slime {

void BossSkillShow::create() {
    detail.resolve(gameObject());
    Name.resolve(gameObject());
    // The description is a popup: drawn over the card list and the icons after this one.
    if (GameObject* panel = detailPanel()) panel->overlay = true;
    showdetail(false);
    // A copied button starts without listeners, so every icon binds its own.
    if (auto* hold = gameObject().getComponentInChildren<PressdeButton>()) {
        hold->onpressed.subscribe(this, "showdetail", [this] { showdetail(true); });
        hold->cancelpressed.subscribe(this, "showdetail", [this] { showdetail(false); });
    }
}

std::unique_ptr<Component> BossSkillShow::clone() const {
    auto copy = std::make_unique<BossSkillShow>();
    copy->detail = detail.forCopy(gameObject());
    copy->Name = Name.forCopy(gameObject());
    return copy;
}

void BossSkillShow::setdes(const std::string& s, const std::string& ss) {
    if (Name) Name->setText(s);
    if (detail) detail->setText(ss);
}

void BossSkillShow::showdetail(bool flag) {
    if (GameObject* panel = detailPanel()) panel->setActive(flag);
}

GameObject* BossSkillShow::detailPanel() const {
    return detail ? detail->gameObject().parent() : nullptr;
}

}  // namespace slime
