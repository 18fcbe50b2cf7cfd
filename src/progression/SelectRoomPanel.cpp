/*
 * Runs the rooms panel: it restores the rooms, prices and carries out builds and upgrades, and
 * times the hatching. A press goes through selectvoid or selectroom to openDialog, which fixes
 * curroom and curcost; confirmclick then upgrades at once or opens the picker, whose choice
 * reaches selectunitover. Those two fields must stay unchanged until the action ends. rds owns the
 * room data, roomlist holds the slots showing it, and emptyslot is the one slot outside roomlist.
 */
#include "progression/SelectRoomPanel.h"

#include <stdexcept>

#include "battle/BattleManager.h"
#include "platform/audio/SoundBoard.h"
#include "platform/engine/GameObject.h"
#include "platform/numbers/SaturatingMath.h"
#include "platform/store/PrefsStore.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progression/FuhuaRoom.h"
#include "progression/RoomRecords.h"
#include "progression/SelectfhUnitPanel.h"
#include "state/DataManager.h"
#include "state/MemoryBonus.h"
#include "state/StaticStr.h"
#include "ui/Celebration.h"
#include "ui/PanelControl.h"
#include "units/ScrollControl.h"
#include "units/UnitDataRuntime.h"
#include "units/UnitDataStatic.h"

namespace slime {

SelectRoomPanel* SelectRoomPanel::ins = nullptr;

namespace {

// Divides by one plus the bonus and cuts off the fraction: a bonus of 0.25 turns 1000 into 1000 /
// 1.25 = 800.
std::int64_t reducedPrice(std::int64_t price) {
    const double reduce = MemoryBonus::getAdd(StaticStr::coincostreduce);
    return truncateSaturated(static_cast<double>(price) / (1 + reduce));
}

// The word of joy for a room built or upgraded: its species and level.
void celebrateRoom(const RoomData& room, const char* heading) {
    const UnitDataRuntime* record = room.unit != nullptr ? room.unit->runtimedata : nullptr;
    if (record == nullptr || record->unitbase == nullptr) return;
    const UnitDataStatic& species = *record->unitbase;
    Celebration::celebrate({heading, formatText("{0}  lv {1}", {species.Name, room.lv}),
                            species.sprite, Celebration::gold});
}

}  // namespace

void SelectRoomPanel::create() {
    // Only the parts used without a null test are demanded; confirmbtn may be absent, as
    // showAffordable tests it.
    if (roomTemplate == nullptr || content == nullptr || confirmpanel == nullptr ||
        des1 == nullptr || des2 == nullptr || numdes == nullptr || cointex == nullptr ||
        unitview == nullptr) {
        throw std::logic_error("the rooms panel needs its slot template, list, dialog and picker");
    }
    ins = this;
}

void SelectRoomPanel::setUp() {
    for (RoomData& saved : RoomRecords::read()) {
        // The card must be looked up first: whether unit is still null afterwards decides if the
        // room is shown or set aside.
        saved.loaddown();
        // As the battle keeps records of species it does not show, so do the rooms.
        if (saved.unit == nullptr) {
            setAside.push_back(saved.toJson());
            continue;
        }
        RoomData& room = *rds.emplace_back(std::make_unique<RoomData>(std::move(saved)));
        FuhuaRoom& slot = newSlot();
        slot.load(room);
        roomlist.push_back(&slot);
        ++roomcount;
    }
    // Gives curroom a valid slot before any dialog has opened.
    curroom = &newSlot();
    // Set last, when every saved record is in rds or setAside, the two lists that saveRooms
    // writes.
    restored = true;
}

void SelectRoomPanel::destroyed() {
    if (ins == this) ins = nullptr;
}

void SelectRoomPanel::frame(float dt) {
    // Gold tells nobody of its changes: the open dialog compares once a frame.
    if (confirmpanel->active) showAffordable();
    lasttime += dt;
    // The remainder carries over: with a period of 1, 0.9 gathered and a frame of 0.2, one pass
    // runs and 0.1 stays. Exactly one period does not fire yet.
    if (lasttime <= zhouqi) return;
    lasttime -= zhouqi;
    for (FuhuaRoom* room : roomlist) room->Fuhua();
}

void SelectRoomPanel::onOpen() {
    for (FuhuaRoom* room : roomlist) room->refreshui();
}

std::optional<std::int64_t> SelectRoomPanel::buildPrice() const {
    const auto count = static_cast<std::size_t>(roomcount);
    if (count >= DataManager::coincost.size()) return std::nullopt;
    // The number of built rooms is the row of the next one: with three rooms, row 3 prices the
    // fourth.
    return reducedPrice(DataManager::coincost[count]);
}

std::optional<std::int64_t> SelectRoomPanel::upgradePrice(const FuhuaRoom& room) {
    if (room.data == nullptr) return std::nullopt;
    const auto level = static_cast<std::size_t>(room.data->lv);
    // Row n holds the price of leaving level n, but row n + 1 must exist to be reached. With ten
    // rows, a room at level 8 can still go to 9, and one at 9 cannot rise.
    if (level + 1 >= DataManager::Roomlevels.size()) return std::nullopt;
    return reducedPrice(DataManager::Roomlevels[level].need);
}

void SelectRoomPanel::selectvoid(FuhuaRoom& room) {
    const auto price = buildPrice();
    if (!price) {
        PanelControl::refuse("孵化室数量已达上限");
        return;
    }
    openDialog(room, "扩建", *price);
}

void SelectRoomPanel::selectroom(FuhuaRoom& room) {
    const auto price = upgradePrice(room);
    if (!price) {
        PanelControl::refuse("孵化室已达最高等级");
        return;
    }
    openDialog(room, "升级", *price);
}

void SelectRoomPanel::openDialog(FuhuaRoom& room, const char* action, std::int64_t price) {
    curroom = &room;
    confirmpanel->setActive(true);
    // Both dialogs price in gold; an upgrade may be the first dialog since the start.
    cointex->sprite = sp;
    explainstr = action;
    des1->showText(explainstr + "需要花费");
    des2->showText("确定" + explainstr + "吗？");
    // Must be set before showAffordable, which compares the gold with it.
    curcost = price;
    numdes->showText(formatText("{0}", {curcost}));
    showAffordable();
}

void SelectRoomPanel::showAffordable() {
    const bool affordable = DataManager::coin >= curcost;
    // This runs each frame while the dialog is open, so the button is written only when its state
    // changes.
    if (confirmbtn != nullptr && confirmbtn->interactable != affordable) {
        confirmbtn->interactable = affordable;
    }
}

void SelectRoomPanel::confirmclick() {
    // The button's state is only as fresh as the last comparison, so the gold is compared again at
    // the press.
    if (DataManager::coin < curcost) {
        PanelControl::refuse("金币不足");
        return;
    }
    // A slot with data is upgraded and paid for here. An empty one only opens the picker;
    // selectunitover takes the gold.
    if (curroom->data != nullptr) {
        DataManager::coin -= curcost;
        curroom->data->lv += 1;
        curroom->refreshui();
        SoundBoard::current().play(Sound::room);
        celebrateRoom(*curroom->data, "孵化室升级！");
    } else {
        unitview->gameObject().setActive(true);
        unitview->refresh();
    }
    confirmpanel->setActive(false);
}

void SelectRoomPanel::cancelclick() { confirmpanel->setActive(false); }

void SelectRoomPanel::selectunitover(ScrollControl& unit) {
    unitview->close();
    // curroom still points to the slot just filled after a build, so a second pick stops here and
    // costs nothing.
    if (curroom->data != nullptr) return;
    RoomData& room = *rds.emplace_back(std::make_unique<RoomData>(unit));
    curroom->load(room);
    DataManager::coin -= curcost;
    ++roomcount;
    roomlist.push_back(curroom);
    // Moves emptyslot on to a fresh copy, now that the former one holds a room.
    newSlot();
    SoundBoard::current().play(Sound::room);
    celebrateRoom(room, "孵化室建成！");
}

void SelectRoomPanel::onreborn() {
    // The empty slot is not in roomlist and so survives. The slots are destroyed before rds is
    // cleared, because they point into it.
    for (FuhuaRoom* room : roomlist) room->gameObject().destroy();
    roomcount = 0;
    roomlist.clear();
    rds.clear();
    setAside.clear();
    curroom = emptyslot;
}

void SelectRoomPanel::saveRooms(PrefsStore& store) {
    if (ins == nullptr || !ins->restored) return;
    store.setString("rooms", RoomRecords::write(ins->rds, ins->setAside));
}

// The template must carry a FuhuaRoom. The copy replaces emptyslot, so callers fill the former
// slot, or the returned one, to keep a single empty slot.
FuhuaRoom& SelectRoomPanel::newSlot() {
    GameObject& copy = instantiate(*roomTemplate, *content);
    copy.localScale = {1, 1};
    copy.setActive(true);
    emptyslot = copy.getComponent<FuhuaRoom>();
    return *emptyslot;
}

}  // namespace slime
