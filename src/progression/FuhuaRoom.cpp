/*
 * Shows one hatching room and adds its output to the species living in it. load ties the room to
 * its RoomData and switches the row from its empty look to the filled one, after which refreshui
 * writes level, rate and upgrade price. Fuhua adds one amount to the unit's count at each call. A
 * room without data or unit produces nothing, and a press on one without data opens the choice for
 * an empty room.
 */
#include "progression/FuhuaRoom.h"

#include "platform/engine/GameObject.h"
#include "platform/numbers/SaturatingMath.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Button.h"
#include "progression/RoomData.h"
#include "progression/SelectRoomPanel.h"
#include "state/DataManager.h"
#include "units/ScrollControl.h"
#include "units/UnitDataRuntime.h"
#include "units/UnitDataStatic.h"

namespace slime {

namespace {

double ability(const RoomData& room) {
    // The level indexes the table directly; at() throws for a level outside it, a negative one
    // included.
    return static_cast<double>(
        DataManager::Roomlevels.at(static_cast<std::size_t>(room.lv)).ability);
}

}  // namespace

void FuhuaRoom::create() {
    tex.resolve(gameObject());
    lv.resolve(gameObject());
    speed.resolve(gameObject());
    emptytext.resolve(gameObject());
    if (auto* button = gameObject().getComponent<Button>()) button->setAction([this] { click(); });
}

std::unique_ptr<Component> FuhuaRoom::clone() const {
    // The room data is not copied, so a press on the copy counts as a press on an empty room until
    // load.
    auto copy = std::make_unique<FuhuaRoom>();
    copy->tex = tex.forCopy(gameObject());
    copy->lv = lv.forCopy(gameObject());
    copy->speed = speed.forCopy(gameObject());
    copy->emptytext = emptytext.forCopy(gameObject());
    return copy;
}

void FuhuaRoom::click() {
    SelectRoomPanel* panel = SelectRoomPanel::ins;
    if (panel == nullptr) return;
    if (data != nullptr) {
        panel->selectroom(*this);
    } else {
        panel->selectvoid(*this);
    }
}

void FuhuaRoom::load(RoomData& rd) {
    // Must be set before refreshui, which reads the room through this pointer.
    data = &rd;
    rd.loaddown();
    if (tex && rd.unit != nullptr) tex->sprite = rd.unit->runtimedata->unitbase->sprite;
    for (Label* label : {lv.get(), speed.get()}) {
        if (label != nullptr) label->gameObject().setActive(true);
    }
    if (emptytext) emptytext->gameObject().setActive(false);
    refreshui();
}

void FuhuaRoom::refreshui() {
    if (data == nullptr || data->unit == nullptr) return;
    const UnitDataStatic& species = *data->unit->runtimedata->unitbase;
    if (lv) lv->showText(formatText("{0}  lv {1}", {species.Name, data->lv}));
    if (!speed) return;
    // The base rate, without the research bonus that amount applies: ability 1000 at fanzhiHard 4
    // shows 250.
    const double shown = ability(*data) / species.fanzhiHard;
    // The price a tap on the row asks, so the row tells it before the dialog does.
    const auto price = SelectRoomPanel::upgradePrice(*this);
    speed->showText(price ? formatText("{0:N0} /s    升级 {1:N0} 金币", {shown, *price})
                          : formatText("{0:N0} /s    已满级", {shown}));
}

std::int64_t FuhuaRoom::amount() const {
    if (data == nullptr || data->unit == nullptr) return 0;
    const UnitDataRuntime& record = *data->unit->runtimedata;
    const double bonus = record.dnadata->getjc(DNAResearch::hatching, 0.01);
    // Hatching level 20 without a memory bonus gives 0.2, so ability 1000 at fanzhiHard 4 yields
    // 1.2 × 1000 / 4 = 300. The fraction is dropped, so a result below 1 adds nothing.
    return truncateSaturated(((bonus + 1) * ability(*data)) / record.unitbase->fanzhiHard);
}

void FuhuaRoom::Fuhua() {
    if (data == nullptr || data->unit == nullptr) return;
    // The amount is worked out anew at each call, so a research or room level gained in between
    // counts from the next one.
    data->unit->runtimedata->ChangeCount(data->unit, amount(), true);
}

}  // namespace slime
