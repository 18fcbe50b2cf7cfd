/*
 * Lays out the gene research panel from top to bottom: two research buttons, a scrolling list and
 * an information box. The helpers each build one node tree, attach its component and fill that
 * component's pointers; build then stores the results in the DNAPanel. The species entry is only a
 * template here, placed under the hidden holder, while the research row goes straight into the
 * list. Taps on research buttons travel by name, to the panel for the top pair and to the DNAView
 * for the row.
 */
#include "scenes/DNAPanelLayout.h"

#include <array>

#include "platform/engine/GameObject.h"
#include "progression/DNAInfo.h"
#include "progression/DNAPanel.h"
#include "progression/DNAUnit.h"
#include "progression/DNAView.h"
#include "scenes/BattleLayout.h"
#include "scenes/ScrollList.h"
#include "scenes/UiNodes.h"

namespace slime {

namespace {

// The y axis points down from the panel's centre, so the top edge is negative.
constexpr float top = -BattleLayout::mainHeight / 2;
constexpr float bottom = BattleLayout::mainHeight / 2;

// The top research buttons, each with the research it levels.
constexpr std::array<const char*, 2> topResearches{"经验获取", "金币掉落"};
constexpr Vec2 topButton{480, 120};
constexpr float topRowY = top + 20 + topButton.y / 2;

// The top buttons end at top + 140, which leaves 10 before the list.
constexpr float listTop = top + 150;
constexpr float boxHeight = 460;
// The box covers bottom - 480 to bottom - 20, so the list stops 20 above it. Changing boxHeight
// moves both.
constexpr float listBottom = bottom - boxHeight - 40;
constexpr float entrySpacing = 10;

constexpr float entryWidth = BattleLayout::cardWidth;
// Six lines of 40 px, the large text size, fit the description.
constexpr float entryHeight = 300;
constexpr float margin = 20;
constexpr float iconSize = 140;
constexpr Vec2 breedButton{240, 240};
// Four margins separate the edges, icon, text and button. With a width of 1000 the text gets 1000
// - 140 - 240 - 80 = 540 and covers -320 to 220, between the icon ending at -340 and the button
// starting at 240.
constexpr float textWidth = entryWidth - iconSize - breedButton.x - 4 * margin;

// The four per-species researches, in index order.
constexpr std::array<const char*, 4> researches{"伤害衰减", "伤害抵抗", "种群孵化", "攻速惩罚"};
constexpr Vec2 researchButton{230, 120};
constexpr float rowHeight = 140;

constexpr Color boxTint{245, 235, 210, 255};
constexpr Vec2 levelButton{240, 120};

GameObject& entryTemplate(GameObject& templates) {
    GameObject& entry = UiNodes::node(templates, "DNAUnit", {0, 0}, {entryWidth, entryHeight});
    entry.addComponent<Image>().tint = BattleLayout::card;
    DNAUnit& unit = entry.addComponent<DNAUnit>();
    // The whole entry is a button, and the breed button is a second one lying on top of it.
    unit.thisbtn = &entry.addComponent<Button>();
    constexpr float iconX = -entryWidth / 2 + margin + iconSize / 2;
    unit.icon = &UiNodes::image(entry, "icon", {iconX, 0}, {iconSize, iconSize}, Color{});
    unit.icon->preserveAspect = true;
    constexpr float textX = -entryWidth / 2 + 2 * margin + iconSize + textWidth / 2;
    Label& des = UiNodes::label(entry, "destext", {textX, 0}, {textWidth, entryHeight - margin / 2},
                                "", 32, BattleLayout::ink);
    des.horizontal = Label::HorizontalAlign::left;
    unit.destext = &des;
    constexpr float breedX = entryWidth / 2 - margin - breedButton.x / 2;
    Button& breed = UiNodes::button(entry, "guyong", {breedX, 0}, breedButton, BattleLayout::accent,
                                    "培育", 32, BattleLayout::ink);
    // The caption is moved into the upper half of the button, because the cost label added below
    // takes the lower half. For a height of 240 they are centred at -60 and 60.
    Label& caption = UiNodes::captionOf(breed);
    caption.gameObject().localPosition = {0, -breedButton.y / 4};
    caption.gameObject().size = {breedButton.x, breedButton.y / 2};
    unit.guyong = &breed;
    unit.guyongtext = &caption;
    unit.costtext =
        &UiNodes::label(breed.gameObject(), "costtext", {0, breedButton.y / 4},
                        {breedButton.x - margin, breedButton.y / 2}, "", 32, BattleLayout::ink);
    return entry;
}

DNAView& researchRow(GameObject& list) {
    GameObject& row = UiNodes::node(list, "DNAView", {0, 0}, {entryWidth, rowHeight});
    row.addComponent<Image>().tint = boxTint;
    DNAView& view = row.addComponent<DNAView>();
    // Each button is centred in an equal share of the row. Four shares of 250 put them at -375,
    // -125, 125 and 375, and a width of 230 leaves gaps of 20.
    constexpr float step = entryWidth / researches.size();
    for (std::size_t i = 0; i < researches.size(); ++i) {
        const float x = -entryWidth / 2 + step * (static_cast<float>(i) + 0.5F);
        // The action holds its own copy of the name, since this local ends with the loop pass. The
        // name is both the caption shown and the key given to firstclick, so changing the text
        // changes the key too.
        const std::string name = researches[i];
        Button& button = UiNodes::button(row, "btn" + std::to_string(i), {x, 0}, researchButton,
                                         BattleLayout::buttonFace, name, 28, BattleLayout::ink);
        button.addAction([&view, name] { view.firstclick(name); });
        // Pushed in the order of researches, so an index into btns is also an index into that
        // array.
        view.btns.push_back(&button);
    }
    return view;
}

DNAInfo& informationBox(GameObject& panel) {
    GameObject& box = UiNodes::image(panel, "DNAInfo", {0, bottom - 20 - boxHeight / 2},
                                     {entryWidth, boxHeight}, boxTint)
                          .gameObject();
    DNAInfo& info = box.addComponent<DNAInfo>();
    // Three margins, as there are only two columns: 1000 - 240 - 60 = 700 for the text, which ends
    // 20 before the button.
    constexpr float desWidth = entryWidth - levelButton.x - 3 * margin;
    Label& des = UiNodes::label(box, "destext", {-entryWidth / 2 + margin + desWidth / 2, 0},
                                {desWidth, boxHeight - margin}, "", 32, BattleLayout::ink);
    des.horizontal = Label::HorizontalAlign::left;
    des.vertical = Label::VerticalAlign::top;
    info.destext = &des;
    info.leveupbtn =
        &UiNodes::button(box, "leveupbtn", {entryWidth / 2 - margin - levelButton.x / 2, 0},
                         levelButton, BattleLayout::accent, "", 34, BattleLayout::ink);
    info.btntext = &UiNodes::captionOf(*info.leveupbtn);
    return info;
}

}  // namespace

void DNAPanelLayout::build(DNAPanel& panel, GameObject& templates) {
    GameObject& area = panel.gameObject();
    for (std::size_t i = 0; i < topResearches.size(); ++i) {
        // Subtracting 0.5 centres exactly two buttons: with a step of 500 they stand at -250 and
        // 250. A third entry in topResearches would need another offset.
        const float x = (static_cast<float>(i) - 0.5F) * (topButton.x + margin);
        const std::string name = topResearches[i];
        UiNodes::button(area, "top" + std::to_string(i), {x, topRowY}, topButton,
                        BattleLayout::accent, name, 34, BattleLayout::ink)
            .addAction([&panel, name] { panel.onclickTop(name); });
    }
    const ScrollList list =
        ScrollList::build(area, "units", {0, (listTop + listBottom) / 2},
                          {BattleLayout::width, listBottom - listTop}, entrySpacing);
    // The species entries' parent is the same content node that holds the research row, so the row
    // scrolls with them. Code that clears this parent must spare the row, as dnaview keeps
    // pointing to it.
    panel.unitparent = &list.content;
    panel.dnaview = &researchRow(list.content);
    panel.dnainfo = &informationBox(area);
    panel.unitTemplate = &entryTemplate(templates);
}

}  // namespace slime
