/*
 * Builds the nodes of the incubation screen and hands them to SelectRoomPanel through its pointer
 * fields. The scrolling room list goes on the panel itself, while the confirm dialog and the
 * species picker go on the canvas. The room slot and the picker item are built once under the
 * templates node, and the panels get pointers to them. Button actions call back into the panel or
 * the picker, so both must outlive these buttons.
 */
#include "scenes/RoomsLayout.h"

#include "platform/engine/GameObject.h"
#include "progression/FuhuaRoom.h"
#include "progression/SelectFuhuaObect.h"
#include "progression/SelectRoomPanel.h"
#include "progression/SelectfhUnitPanel.h"
#include "scenes/BattleLayout.h"
#include "scenes/ModalLayer.h"
#include "scenes/ScrollList.h"
#include "scenes/UiNodes.h"

namespace slime {

namespace {

constexpr float slotWidth = BattleLayout::cardWidth;
constexpr float slotHeight = 200;
constexpr float margin = 20;
constexpr float iconSize = 160;

constexpr Vec2 dialogSize{820, 520};
constexpr Vec2 dialogButton{300, 120};
constexpr Vec2 coinSize{64, 64};
constexpr Vec2 pickerSize{920, 1440};
constexpr float itemHeight = 170;
constexpr float pickerTitleHeight = 100;
// The picker's height adds up exactly: title 100, list 1180, a gap of 20, the button's 120 and the
// margin of 20 make 1440. Changing one of them means changing another.
constexpr float pickerListHeight = 1180;

// Makes the slot in its unbuilt look: the level and speed labels are hidden and the build caption
// is shown. Code that fills a slot for a built room has to switch all three.
GameObject& slotTemplate(GameObject& templates) {
    GameObject& slot = UiNodes::node(templates, "FuhuaRoom", {0, 0}, {slotWidth, slotHeight});
    slot.addComponent<Image>().tint = BattleLayout::card;
    slot.addComponent<Button>();
    FuhuaRoom& room = slot.addComponent<FuhuaRoom>();
    // The icon's centre: the row's left edge plus 20 of margin plus half the icon's 160, so 100 in
    // from the edge.
    constexpr float iconX = -slotWidth / 2 + margin + iconSize / 2;
    room.tex = &UiNodes::image(slot, "tex", {iconX, 0}, {iconSize, iconSize}, Color{});
    room.tex->preserveAspect = true;
    // Between the icon and the row's right edge, wide enough for the name and the price.
    constexpr float textWidth = slotWidth - 2 * (iconSize + 2 * margin);
    // The two labels split the row's 200 units: lv is centred at -50 and speed at 50, each 100
    // high.
    room.lv = &UiNodes::label(slot, "lv", {0, -slotHeight / 4}, {textWidth, slotHeight / 2}, "", 36,
                              BattleLayout::ink);
    room.speed = &UiNodes::label(slot, "speed", {0, slotHeight / 4}, {textWidth, slotHeight / 2},
                                 "", 32, BattleLayout::ink);
    room.lv->gameObject().setActive(false);
    room.speed->gameObject().setActive(false);
    // Covers the whole row in the same place as the icon and the two labels, which is why those
    // labels start hidden.
    room.emptytext = &UiNodes::label(slot, "emptytext", {0, 0}, {slotWidth, slotHeight},
                                     "+ 扩建孵化室", 40, BattleLayout::ink);
    return slot;
}

void confirmDialog(SelectRoomPanel& panel, GameObject& canvas) {
    GameObject& box = ModalLayer::build(canvas, "RoomConfirm", dialogSize);
    // ModalLayer::build returns the inner box. The panel keeps the box's parent, so switching that
    // node off takes the box and its buttons with it.
    panel.confirmpanel = box.parent();
    constexpr float w = dialogSize.x - 2 * margin;
    panel.des1 = &UiNodes::label(box, "des1", {0, -180}, {w, 80}, "", 36, BattleLayout::ink);
    panel.des2 = &UiNodes::label(box, "des2", {0, -90}, {w, 80}, "", 36, BattleLayout::ink);
    // Moved right by half the coin's width and narrowed by the whole of it: 716 wide around x =
    // 32, which ends at 390, the box's right margin.
    panel.numdes = &UiNodes::label(box, "numdes", {coinSize.x / 2, 10}, {w - coinSize.x, 80}, "",
                                   40, BattleLayout::ink);
    panel.cointex = &UiNodes::image(box, "cointex", {-200, 10}, coinSize, Color{});
    // Half the height less the margin and half a button: 260 - 20 - 60 = 180. At x = -180 and 180
    // the two 300-wide buttons leave a gap of 60 between them.
    constexpr float buttonsY = dialogSize.y / 2 - margin - dialogButton.y / 2;
    panel.confirmbtn = &UiNodes::button(box, "confirmbtn", {-180, buttonsY}, dialogButton,
                                        BattleLayout::accent, "确定", 36, BattleLayout::ink);
    panel.cancelbtn = &UiNodes::button(box, "cancelbtn", {180, buttonsY}, dialogButton,
                                       BattleLayout::buttonFace, "取消", 36, BattleLayout::ink);
    panel.confirmbtn->addAction([&panel] { panel.confirmclick(); });
    panel.cancelbtn->addAction([&panel] { panel.cancelclick(); });
    // Set on the cancel button and not on confirmbtn, so closing the dialog by way of this flag
    // never confirms a build or an upgrade.
    panel.cancelbtn->closesPopup = true;
}

GameObject& pickerItem(GameObject& templates) {
    // 880 units, which leaves the margin of 20 free on both sides of the 920-wide list.
    constexpr float w = pickerSize.x - 2 * margin;
    GameObject& item = UiNodes::node(templates, "SelectFuhuaObect", {0, 0}, {w, itemHeight});
    item.addComponent<Image>().tint = BattleLayout::card;
    item.addComponent<Button>();
    SelectFuhuaObect& choice = item.addComponent<SelectFuhuaObect>();
    // The icon is 160 high in a row of 170, leaving 5 units above and below it. Its centre is at
    // -440 + 20 + 80 = -340.
    choice.icon = &UiNodes::image(item, "icon", {-w / 2 + margin + iconSize / 2, 0},
                                  {iconSize, iconSize}, Color{});
    choice.icon->preserveAspect = true;
    choice.nametext =
        &UiNodes::label(item, "name", {iconSize / 2, 0}, {w - iconSize - margin, itemHeight}, "",
                        36, BattleLayout::ink);
    return item;
}

void picker(SelectRoomPanel& panel, GameObject& canvas, GameObject& templates) {
    GameObject& box = ModalLayer::build(canvas, "RoomPicker", pickerSize);
    constexpr float top = -pickerSize.y / 2;
    UiNodes::label(box, "title", {0, top + pickerTitleHeight / 2},
                   {pickerSize.x, pickerTitleHeight}, "选择孵化的史莱姆", 40, BattleLayout::ink);
    // The list's centre is -720 + 100 + 590 = -30, so it runs from -620, right under the title, to
    // 560.
    const ScrollList list =
        ScrollList::build(box, "view", {0, top + pickerTitleHeight + pickerListHeight / 2},
                          {pickerSize.x, pickerListHeight}, 10);
    // The component sits on the box's parent, the outer node of the popup, and not on the box that
    // holds the title, list and button.
    SelectfhUnitPanel& unitview = box.parent()->addComponent<SelectfhUnitPanel>();
    // Nothing is paid before a pick: leaving keeps the gold and builds nothing.
    constexpr float cancelY = pickerSize.y / 2 - margin - dialogButton.y / 2;
    // Centred at 720 - 20 - 60 = 640, the button starts at 580, which is 20 below the end of the
    // list.
    Button& cancel = UiNodes::button(box, "cancel", {0, cancelY}, dialogButton,
                                     BattleLayout::buttonFace, "取消", 36, BattleLayout::ink);
    cancel.addAction([&unitview] { unitview.close(); });
    cancel.closesPopup = true;
    unitview.view = &list.view;
    // list is a local holder of references. The nodes it refers to belong to the scene, so these
    // addresses stay good after it goes.
    unitview.content = &list.content;
    unitview.itemTemplate = &pickerItem(templates);
    panel.unitview = &unitview;
}

}  // namespace

void RoomsLayout::build(SelectRoomPanel& panel, GameObject& canvas, GameObject& templates) {
    panel.sp = "icon_coin.png";
    const ScrollList list = ScrollList::build(panel.gameObject(), "rooms", {0, 0},
                                              {BattleLayout::width, BattleLayout::mainHeight}, 10);
    panel.roomview = &list.view;
    panel.content = &list.content;
    panel.roomTemplate = &slotTemplate(templates);
    // Both popups hang on the canvas rather than on the panel, so they cover the bars too. The
    // picker is built second and so lies over the dialog.
    confirmDialog(panel, canvas);
    picker(panel, canvas, templates);
}

}  // namespace slime
