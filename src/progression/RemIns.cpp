/*
 * Shows one stored memory as a pressable grid item and passes the press on to the manager. An item
 * is cloned from a template, create binds its own parts and button, and setdata fills it when it
 * is taken into use.
 */
#include "progression/RemIns.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "progression/RemManager.h"

namespace slime {

void RemIns::create() {
    icon.resolve(gameObject());
    Equip.resolve(gameObject());
    // setAction: a copy's button carries the template's action, which would select the template.
    if (auto* button = gameObject().getComponent<Button>())
        button->setAction([this] { clkthis(); });
}

std::unique_ptr<Component> RemIns::clone() const {
    auto copy = std::make_unique<RemIns>();
    copy->icon = icon.forCopy(gameObject());
    copy->Equip = Equip.forCopy(gameObject());
    return copy;
}

void RemIns::setdata(std::shared_ptr<RemData> rdata) {
    data = std::move(rdata);
    // A loaded memory gets its stored id back afterwards through setId; for a new memory this id
    // stands.
    setId(RemManager::newId());
    if (icon) icon->sprite = data->img;
}

void RemIns::setId(std::int32_t memoryId) {
    id = memoryId;
    gameObject().setName("Rem" + std::to_string(memoryId));
}

void RemIns::clkthis() {
    if (RemManager::ins != nullptr) RemManager::ins->Select(*this);
}

void RemIns::showEquipped(bool equipped) {
    if (Equip) Equip->gameObject().setActive(equipped);
}

}  // namespace slime
