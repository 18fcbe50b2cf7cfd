#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/JsonValue.h"
#include "progression/RoomData.h"
#include "ui/IPanel.h"

namespace slime {

class Button;
class FuhuaRoom;
class GameObject;
class Image;
class Label;
class PrefsStore;
class ScrollControl;
class ScrollView;
class SelectfhUnitPanel;

// The incubation rooms panel: the built rooms and one empty slot, the dialog that builds or
// upgrades a room for gold, and the hatching timer that lets every room add slimes to its
// species once per second, shown or not.
//
// The price tables end: a 101st room has no price and a room at the last level of the table
// has no next level, so neither dialog opens for them and a tip says why.
class SelectRoomPanel : public IPanel {
public:
    static SelectRoomPanel* ins;
    // The coin picture beside the price of either dialog.
    std::string sp;
    // Owned here; slots point to them, so they never move.
    std::vector<std::unique_ptr<RoomData>> rds;
    const GameObject* roomTemplate = nullptr;
    GameObject* content = nullptr;
    GameObject* confirmpanel = nullptr;
    Label* des1 = nullptr;
    Label* des2 = nullptr;
    Label* numdes = nullptr;
    Image* cointex = nullptr;
    Button* confirmbtn = nullptr;
    Button* cancelbtn = nullptr;
    ScrollView* roomview = nullptr;
    SelectfhUnitPanel* unitview = nullptr;
    FuhuaRoom* curroom = nullptr;
    std::int32_t roomcount = 0;
    double zhouqi = 1;
    double lasttime = 0;
    std::vector<FuhuaRoom*> roomlist;

    void create() override;
    // Restores the rooms; the battle has restored the roster by now.
    void setUp() override;
    void destroyed() override;
    // The hatching timer: one pass once more than a period has gathered, at most one per frame.
    void frame(float dt) override;
    // The rows' prices follow the memory bonus, which changes on another panel.
    void onOpen() override;

    // What the dialog asks for the next room, reduced by the memory bonus; none past the table.
    std::optional<std::int64_t> buildPrice() const;
    // The same for the next level of a built room; none at the table's last level.
    static std::optional<std::int64_t> upgradePrice(const FuhuaRoom& room);
    void selectvoid(FuhuaRoom& room);
    void selectroom(FuhuaRoom& room);
    void confirmclick();
    void cancelclick();
    void selectunitover(ScrollControl& unit);
    // Every room goes; the empty slot is again the only slot.
    void onreborn();

    // Writes "rooms" once the rooms have been restored: a save before that must not replace
    // the saved rooms with none.
    static void saveRooms(PrefsStore& store);

private:
    // A copy of the slot template at the end of the list: the new empty slot.
    FuhuaRoom& newSlot();
    void openDialog(FuhuaRoom& room, const char* action, std::int64_t price);
    // The dialog's confirm greys out while the gold does not pay the price.
    void showAffordable();

    std::string explainstr = "扩建";
    std::int64_t curcost = 0;
    // Saved rooms whose species is not in the roster: not shown, written back after the others.
    std::vector<JsonValue> setAside;
    bool restored = false;
    FuhuaRoom* emptyslot = nullptr;
};

}  // namespace slime
