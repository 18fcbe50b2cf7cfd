/*
 * Ties one memory to its item in the grid. setdata gives a pooled item its memory, id, picture and
 * text; showInfo redraws the text after the entries have grown; a press goes through clkthis to
 * the manager's Select.
 */
#include "progression/RemIns.h"

#include <algorithm>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Button.h"
#include "progression/RemManager.h"

namespace slime {

void RemIns::create() {
    icon.resolve(gameObject());
    Equip.resolve(gameObject());
    info.resolve(gameObject());
    // setAction: a copy's button carries the template's action, which would select the template.
    if (auto* button = gameObject().getComponent<Button>())
        button->setAction([this] { clkthis(); });
}

// data and id are not copied; a copy gets them from setdata.
std::unique_ptr<Component> RemIns::clone() const {
    auto copy = std::make_unique<RemIns>();
    copy->icon = icon.forCopy(gameObject());
    copy->Equip = Equip.forCopy(gameObject());
    copy->info = info.forCopy(gameObject());
    return copy;
}

std::int32_t bestQuality(const RemData& memory) {
    std::int32_t quality = 0;
    for (const Citiao& entry : memory.datas) quality = std::max(quality, entry.color);
    return quality;
}

void RemIns::setdata(std::shared_ptr<RemData> rdata) {
    data = std::move(rdata);
    // The id is drawn against the stored memories; for one loaded from the store, setId replaces
    // it afterwards.
    setId(RemManager::newId());
    if (icon) icon->sprite = data->img;
    showInfo();
}

void RemIns::showInfo() {
    if (!info || data == nullptr) return;
    std::int64_t level = 0;
    // Entries of levels 3, 5 and 1 show as 9.
    for (const Citiao& entry : data->datas) level += entry.lv;
    info->showText(formatText("{0}\n等级 {1}", {data->name, level}));
    // Without a manager the text is still updated and the colour stays as it was.
    if (RemManager::ins == nullptr) return;
    const Color colour = RemManager::ins->qualityColor(bestQuality(*data));
    if (info->color() != colour) info->setColor(colour);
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
