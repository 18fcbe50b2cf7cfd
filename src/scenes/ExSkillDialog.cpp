/*
 * Builds the extra-skill dialog as one modal box with two views laid over each other: a list of
 * usable skills with a draw button, and the drawn offers with a redraw button. The ExSkill
 * component is attached first, because both view builders store their labels and buttons in it.
 * Title and close button belong to the box itself and so stay visible in either view.
 */
#include "scenes/ExSkillDialog.h"

#include <string>

#include "scenes/BattleLayout.h"
#include "scenes/ModalLayer.h"
#include "scenes/UiNodes.h"
#include "skills/ExSkill.h"

namespace slime {

namespace {

// Tall enough for three offers of five lines at the large text size.
constexpr Vec2 box{1000, 1500};
constexpr Vec2 wideButton{420, 120};
constexpr Vec2 offerButton{900, 240};
// An offer's height of 240 plus a gap of 10.
constexpr float offerPitch = 250;
// With three offers the last one ends at 170, the price line covers 200 to 260 and the pay button
// starts at 290.
constexpr float priceY = 230;
constexpr Color offerTint{200, 225, 250, 255};
constexpr float textSize = 32;

// The price label of a view, after its caption.
Label& priceLine(GameObject& view, const char* caption, float y) {
    // Caption and amount meet at x = 80: the first is right-aligned and ends there, the second is
    // left-aligned and starts there. The amount can grow without moving the caption.
    Label& head = UiNodes::label(view, "CostCaption", {-120, y}, {400, 60}, caption, textSize,
                                 BattleLayout::ink);
    head.horizontal = Label::HorizontalAlign::right;
    Label& price =
        UiNodes::label(view, "Cost", {200, y}, {240, 60}, "", textSize, BattleLayout::ink);
    price.horizontal = Label::HorizontalAlign::left;
    return price;
}

// The button at the foot of a view that pays for a draw.
Button& payButton(GameObject& view, const char* name, const char* caption) {
    return UiNodes::button(view, name, {0, 350}, wideButton, BattleLayout::accent, caption,
                           textSize, BattleLayout::ink);
}

void listView(GameObject& frame, ExSkill& dialog) {
    // This view is left active and the other is switched off, so the dialog starts on the list.
    GameObject& view = UiNodes::node(frame, "ListShow", {0, 0}, box);
    dialog.ListShow = &view;
    Label& list = UiNodes::label(view, "usableskills", {0, -250}, {box.x - 80, 700}, "", textSize,
                                 BattleLayout::ink);
    list.horizontal = Label::HorizontalAlign::left;
    list.vertical = Label::VerticalAlign::top;
    dialog.usableskills = &list;
    dialog.cost = &priceLine(view, "花费记忆碎片：", priceY);
    dialog.drawButton = &payButton(view, "confirm", "抽取技能");
    dialog.drawButton->addAction([&dialog] { dialog.confirm(); });
}

void drawView(GameObject& frame, ExSkill& dialog) {
    GameObject& view = UiNodes::node(frame, "skillShow", {0, 0}, box);
    view.setActive(false);
    dialog.skillShow = &view;
    UiNodes::label(view, "Hint", {0, -620}, {box.x - 80, 60}, "选择一个技能作为额外技能：",
                   textSize, BattleLayout::ink);
    // The dialog's own array sets how many offers are built, so its size must be fixed before this
    // point. Three offers are centred at -450, -200 and 50.
    for (std::size_t i = 0; i < dialog.skilltextarray.size(); ++i) {
        // The action captures the index by value, and ClickSkill receives the same index under
        // which the caption is stored below.
        const auto id = static_cast<std::int32_t>(i);
        Button& offer = UiNodes::button(view, "skill" + std::to_string(i),
                                        {0, -450 + offerPitch * static_cast<float>(i)}, offerButton,
                                        offerTint, "", textSize + 4, BattleLayout::ink);
        offer.addAction([&dialog, id] { dialog.ClickSkill(id); });
        dialog.skilltextarray[i] = &UiNodes::captionOf(offer);
    }
    dialog.ReCost = &priceLine(view, "重新抽取花费：", priceY);
    dialog.redrawButton = &payButton(view, "Reshow", "重新抽取");
    dialog.redrawButton->addAction([&dialog] { dialog.Reshow(); });
}

}  // namespace

ExSkill& ExSkillDialog::build(GameObject& canvas) {
    GameObject& frame = ModalLayer::build(canvas, "ExSkillDialog", box);
    ExSkill& dialog = frame.addComponent<ExSkill>();
    UiNodes::label(frame, "Title", {0, -box.y / 2 + 60}, {box.x, 70}, "额外技能", 44,
                   BattleLayout::ink);
    listView(frame, dialog);
    drawView(frame, dialog);
    // Centred at 650, well below the pay buttons that end at 410.
    Button& close = UiNodes::button(frame, "cancel", {0, box.y / 2 - 100}, wideButton,
                                    BattleLayout::buttonFace, "关闭", textSize, BattleLayout::ink);
    close.addAction([&dialog] { dialog.cancel(); });
    close.closesPopup = true;
    return dialog;
}

}  // namespace slime
