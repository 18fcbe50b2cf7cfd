/*
 * Lays out the backups dialog from positions derived from the box: the title at the top, the close
 * button at the bottom and the list in the height left between. build() makes all the rows up
 * front, hidden, and gives BackupList pointers to the rows, their captions and the two message
 * labels. The buttons call back into that same BackupList.
 */
#include "scenes/BackupListLayout.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/store/StoreBackups.h"
#include "scenes/BattleLayout.h"
#include "scenes/ModalLayer.h"
#include "scenes/ScrollList.h"
#include "scenes/UiNodes.h"
#include "ui/BackupList.h"

namespace slime {

namespace {

constexpr Vec2 boxSize{960, 1560};
constexpr float titleY = -boxSize.y / 2 + 70;
// One row for each backup the store can keep, so a change of those limits changes the dialog too.
constexpr int rowCount =
    StoreBackups::recentKept + StoreBackups::dailyKept + StoreBackups::replacedKept;
// Rows a finger can take; the seventeen kept backups scroll.
constexpr Vec2 rowSize{900, 120};
constexpr float rowSpacing = 10;
constexpr Vec2 closeSize{380, 120};
// 780 - 90 = 690: the button spans 630 to 750 and leaves 30 to the box's lower edge.
constexpr float closeY = boxSize.y / 2 - 90;
constexpr Vec2 evictableSize{boxSize.x - 40, 100};
// Between the list and the close button.
constexpr float evictableY = closeY - closeSize.y / 2 - 10 - evictableSize.y / 2;
constexpr float listTop = titleY + 70;
// The warning's centre is 690 - 60 - 10 - 50 = 570, so the list ends at 570 - 50 - 10 = 510. From
// the top at -640 that is a height of 1150, while 17 rows need 17 * 120 + 16 * 10 = 2200.
constexpr float listBottom = evictableY - evictableSize.y / 2 - 10;

}  // namespace

BackupList& BackupListLayout::build(GameObject& layer) {
    GameObject& box = ModalLayer::build(layer, "BackupList", boxSize);
    BackupList& list = box.addComponent<BackupList>();
    UiNodes::label(box, "Title", {0, titleY}, {boxSize.x, 80}, "存档备份", 44, BattleLayout::ink);
    const ScrollList rows = ScrollList::build(box, "Rows", {0, (listTop + listBottom) / 2},
                                              {rowSize.x, listBottom - listTop}, rowSpacing, 0);
    for (int i = 0; i < rowCount; ++i) {
        Button& row = UiNodes::button(rows.content, "Row" + std::to_string(i), {0, 0}, rowSize,
                                      BattleLayout::buttonFace, "", 32, BattleLayout::ink);
        // The index is captured by value, as i changes with each turn of the loop; it matches the
        // row's position in rows and captions.
        row.addAction([&list, i] { list.choose(static_cast<std::size_t>(i)); });
        row.gameObject().setActive(false);
        list.rows.push_back(&row);
        list.captions.push_back(&UiNodes::captionOf(row));
    }
    list.empty =
        &UiNodes::label(box, "Empty", {0, 0}, {boxSize.x, 80}, "暂无备份", 36, BattleLayout::ink);
    list.evictable =
        &UiNodes::label(box, "Evictable", {0, evictableY}, evictableSize,
                        "浏览器未允许持久保存，清理浏览器数据可能会删除存档。请定期导出存档。", 32,
                        BattleLayout::ink);
    list.evictable->gameObject().setActive(false);
    Button& close = UiNodes::button(box, "close", {0, closeY}, closeSize, BattleLayout::buttonFace,
                                    "关闭", 36, BattleLayout::ink);
    close.addAction([&list] { list.close(); });
    close.closesPopup = true;
    return list;
}

}  // namespace slime
