/*
 * Builds the memories panel from top to bottom: a scrolling grid, the display of the selected
 * memory and the display of the equipped one. The views are made first, then a RemManager is given
 * pointers to them, to the two templates and to the designer lists, and last come the buttons that
 * call it. The grid and the entry lists are left empty here; the manager has the templates and
 * parents it needs to fill them.
 */
#include "scenes/MemoryPanelLayout.h"

#include "content/GameContent.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "progression/CitiaoShow.h"
#include "progression/RemIns.h"
#include "progression/RemManager.h"
#include "progression/RemShow.h"
#include "scenes/BattleLayout.h"
#include "scenes/ScrollList.h"
#include "scenes/UiNodes.h"

namespace slime {

namespace {

// Y grows downward from the panel's centre, so the top edge is negative and each block below is
// placed by adding to it.
constexpr float top = -BattleLayout::mainHeight / 2;
constexpr float gridHeight = 700;
constexpr float gridWidth = 1040;
// Three a row: a boss's memory name of eight characters fits a cell at the large text size.
constexpr Vec2 cell{330, 250};
// Tied to the cell width: 3 * 330 + 2 * 10 spacing + 2 * 14 padding = 1038, which just fits the
// grid's 1040. A wider cell or a fourth column needs the other numbers changed too.
constexpr int columns = 3;
constexpr float cellSpacing = 10;
constexpr float gridPadding = 14;
constexpr Vec2 display{1040, 440};
constexpr float displayGap = 16;
// Four rows fill the list's view and the top of a fifth shows below them, so a longer memory
// is seen to scroll.
constexpr Vec2 rowSize{740, 70};
constexpr float rowSpacing = 4;
// Measured from the display's top edge. The heading covers 6 to 54 and the title 58 to 106, so the
// rows start at 110 and end at 430 of the display's 440.
constexpr float rowsTop = 110;
constexpr float rowsHeight = 320;
constexpr Vec2 actionButton{240, 120};
constexpr Color gridTint{226, 216, 196, 255};
constexpr Color itemTint{255, 255, 255, 255};
constexpr Color markerTint{46, 139, 58, 255};
constexpr Color frameTint{255, 255, 255, 255};
constexpr Color displayTint{245, 235, 210, 255};
constexpr Color discardTint{230, 150, 140, 255};

// One memory of the grid: the boss picture, its name and level, and the equipped marker along
// its bottom.
GameObject& itemTemplate(GameObject& templates) {
    // The whole card is the button, so a tap anywhere on it counts. RemIns keeps pointers to the
    // picture, marker and text, which carry no memory's data yet.
    GameObject& item =
        UiNodes::image(templates, "RemItem", {0, 0}, cell, itemTint, "card.png").gameObject();
    item.addComponent<Button>();
    RemIns& memory = item.addComponent<RemIns>();
    Image& icon = UiNodes::image(item, "Icon", {0, 26}, {cell.x - 24, 100}, itemTint);
    // The icon's box is wide and low (306 by 100); without this the picture would be stretched to
    // fill it.
    icon.preserveAspect = true;
    memory.icon = &icon;
    Label& marker =
        UiNodes::label(item, "Equip", {0, cell.y / 2 - 26}, {cell.x, 48}, "已装备", 32, markerTint);
    // Hidden by default, so a memory shows as equipped only once its marker is switched on.
    marker.gameObject().setActive(false);
    memory.Equip = &marker;
    // Along the top, over the picture's edge: the name and level, coloured by quality.
    memory.info = &UiNodes::label(item, "info", {0, -cell.y / 2 + 52}, {cell.x - 8, 96}, "", 32,
                                  BattleLayout::ink);
    return item;
}

// One entry row: the bonus text and, below it, the bar toward the next level.
GameObject& rowTemplate(GameObject& templates) {
    GameObject& row = UiNodes::node(templates, "CitiaoRow", {0, 0}, rowSize);
    CitiaoShow& entry = row.addComponent<CitiaoShow>();
    Label& text = UiNodes::label(row, "Des", {0, -10}, {rowSize.x, 50}, "", 32, BattleLayout::ink);
    text.horizontal = Label::HorizontalAlign::left;
    entry.des = &text;
    Slider& bar = UiNodes::node(row, "Bar", {0, 24}, {rowSize.x, 12}).addComponent<Slider>();
    // The bar only displays progress; left interactable, it could be dragged by the player.
    bar.interactable = false;
    entry.sld = &bar;
    return row;
}

// A detail display: its heading, the memory's name and the entry rows, in a list that scrolls
// when they do not all fit.
RemShow& detailDisplay(GameObject& panel, const char* name, const char* heading, float y) {
    GameObject& frame = UiNodes::image(panel, name, {0, y}, display, displayTint).gameObject();
    RemShow& show = frame.addComponent<RemShow>();
    // Centre of a left-aligned column: -520 + 20 + 370 = -130, so the rows span -500 to 240. The
    // space to the right is where the upper display's buttons go, starting at 260.
    const float left = -display.x / 2 + 20 + rowSize.x / 2;
    // The display's top edge in its own coordinates, -220; heading, title and rows are offset from
    // it.
    const float inside = -display.y / 2;
    Label& head = UiNodes::label(frame, "Heading", {left, inside + 30}, {rowSize.x, 48}, heading,
                                 32, BattleLayout::ink);
    head.horizontal = Label::HorizontalAlign::left;
    show.title = &UiNodes::label(frame, "Title", {left, inside + 82}, {rowSize.x, 48}, "", 34,
                                 BattleLayout::ink);
    show.title->horizontal = Label::HorizontalAlign::left;
    // The title starts hidden as well as empty, while the heading stays visible, so a display
    // without a memory still says what it is for.
    show.title->gameObject().setActive(false);
    const ScrollList rows =
        ScrollList::build(frame, "CitiaoView", {left, inside + rowsTop + rowsHeight / 2},
                          {rowSize.x, rowsHeight}, rowSpacing, rowSpacing);
    show.ctparent = &rows.content;
    show.rowsView = &rows.view;
    return show;
}

// The viewport has a fixed size and the inner node holds the cells. That node starts with height 0
// and takes its height from the layout, which is what gives the view something to scroll.
GameObject& grid(GameObject& panel) {
    GameObject& viewport = UiNodes::image(panel, "RemView", {0, top + 10 + gridHeight / 2},
                                          {gridWidth, gridHeight}, gridTint)
                               .gameObject();
    ScrollView& view = viewport.addComponent<ScrollView>();
    GameObject& items = UiNodes::node(viewport, "RemGrid", {0, 0}, {gridWidth, 0});
    GridLayout& layout = items.addComponent<GridLayout>();
    layout.setCellSize(cell);
    layout.setColumns(columns);
    layout.setSpacing(cellSpacing);
    layout.setPadding(gridPadding);
    layout.setFitHeight(true);
    view.setContent(items);
    return items;
}

// Centred at 520 - 20 - 120 = 380, the buttons span 260 to 500, clear of the rows that end at 240.
// Vertically they cover -140 to -20 and 0 to 120. The actions capture the manager by reference, so
// it must live as long as the buttons do.
void actionButtons(GameObject& upper, RemManager& manager) {
    const float x = display.x / 2 - 20 - actionButton.x / 2;
    Button& equip = UiNodes::button(upper, "EquipButton", {x, -80}, actionButton,
                                    BattleLayout::accent, "装备", 34, BattleLayout::ink);
    equip.addAction([&manager] { manager.clickeq(); });
    Button& discard = UiNodes::button(upper, "DiscardButton", {x, 60}, actionButton, discardTint,
                                      "丢弃", 34, BattleLayout::ink);
    discard.addAction([&manager] { manager.Diuqi(); });
}

}  // namespace

// The order matters: the manager stores pointers to the grid and both displays, so they are made
// before it, and the buttons need the manager, so they come last.
RemManager& MemoryPanelLayout::build(GameObject& panel, GameObject& templates,
                                     const GameContent& content) {
    GameObject& items = grid(panel);
    // Centre of the upper display, found by stacking: 10 above the grid, its 700, a gap of 16 and
    // half of 440 put it 946 below the top edge. The lower one sits 456 further down.
    const float upperY = top + 10 + gridHeight + displayGap + display.y / 2;
    RemShow& upper = detailDisplay(panel, "UpShow", "选中的记忆", upperY);
    RemShow& under =
        detailDisplay(panel, "UnderShow", "已装备的记忆", upperY + display.y + displayGap);

    GameObject& object = UiNodes::node(panel, "RemManager", {0, 0}, {0, 0});
    RemManager& manager = object.addComponent<RemManager>();
    manager.CitiaoStrs = content.citiaos;
    manager.ctcolors = content.ctcolors;
    manager.CitiaoTemplate = &rowTemplate(templates);
    manager.RemTemplate = &itemTemplate(templates);
    manager.UpShow = &upper;
    manager.UnderShow = &under;
    manager.ObjParent = &items;
    // The selection frame is 12 larger than a cell, so it stands out by 6 on each side. It hangs
    // under the manager's own node rather than under the grid, where the layout would treat it as
    // one more cell.
    GameObject& frame = UiNodes::image(object, "sltkuang", {0, 0}, {cell.x + 12, cell.y + 12},
                                       frameTint, "frame.png")
                            .gameObject();
    frame.setActive(false);
    manager.sltkuang = &frame;
    actionButtons(upper.gameObject(), manager);
    return manager;
}

}  // namespace slime
