/*
 * Checks the save tools of the other panel: export to the clipboard, import from it, and the list
 * of backups. The fixture puts a clipboard in memory in place and runs the game on a store that
 * has no file behind it, so an import can be confirmed but not carried out. Results are read from
 * the tips on the screen, the dialog's mask and the store. One test swaps in a clipboard that
 * answers late, to part the moment of asking from the moment of the answer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <variant>

#include "platform/clipboard/Clipboard.h"
#include "platform/clipboard/MemoryClipboard.h"
#include "platform/engine/GameObject.h"
#include "platform/store/PrefsContent.h"
#include "platform/store/SaveText.h"
#include "platform/store/StorageDurability.h"
#include "platform/ui/Label.h"
#include "scenes/GameProcessState.h"
#include "state/DataManager.h"
#include "support/StartedGame.h"
#include "ui/BackupList.h"
#include "ui/OtherPanel.h"
#include "ui/PanelControl.h"
#include "ui/TipShow.h"

namespace slime {
namespace {

// The battle screen on a store in memory: no file, so no backups and no history to replace
// the save through.
class OtherPanelSavesTest : public testing::Test {
protected:
    void SetUp() override {
        GameProcessState::reset();
        Clipboard::setCurrent(&clipboard);
        game = std::make_unique<StartedGame>(store);
        PanelControl::ins->selectpanel(MainPanel::Other);
    }
    // The game is destroyed while its clipboard is still the current one; the members themselves
    // go only after this.
    void TearDown() override {
        game.reset();
        Clipboard::setCurrent(nullptr);
    }

    OtherPanel& other() const { return *OtherPanel::ins; }
    // The newest tip on the screen.
    std::string lastTip() const {
        // Children are walked in order and the last active one wins. Inactive toasts have finished
        // and are passed over; with no toast showing the result is empty.
        std::string text;
        for (const auto& toast : PanelControl::ins->TipRoot->children()) {
            if (toast->active) text = toast->getComponent<TipShow>()->tip->text();
        }
        return text;
    }

    MemoryPrefsStore store;
    MemoryClipboard clipboard;
    std::unique_ptr<StartedGame> game;
};

TEST_F(OtherPanelSavesTest, TheExportIsTheWholeSaveAsItIsNow) {
    // Set only in memory, so the export has to save first: the text must match the store, and the
    // store must hold 4321 afterwards.
    DataManager::coin = 4321;  // not saved yet
    other().exportSave();
    EXPECT_EQ(lastTip(), "存档已复制到剪贴板");
    ASSERT_TRUE(clipboard.text());
    const auto read = SaveText::read(*clipboard.text());
    // The variant holds either the values or an error text. The message is built only when the
    // assertion fails, so std::get is not reached while the values are there.
    ASSERT_TRUE(std::holds_alternative<SaveText::Values>(read)) << std::get<std::string>(read);
    EXPECT_EQ(std::get<SaveText::Values>(read), contentOf(store));
    EXPECT_EQ(store.getString("coin"), "4321");
}

TEST_F(OtherPanelSavesTest, WithoutAFileStoreAConfirmedImportOnlyGetsATip) {
    other().exportSave();
    // Differs from the exported coin, so an import that did go through would be seen as a change
    // from 99.
    DataManager::coin = 99;
    other().importSave();
    ASSERT_TRUE(other().Mask->active);
    EXPECT_EQ(other().Title->text(), "导入存档");
    // Kept from before the confirm: a rebuilt scene would have another panel behind
    // OtherPanel::ins.
    OtherPanel* panel = &other();

    other().confirm->click();

    EXPECT_EQ(lastTip(), "存档无法替换，当前存档没有改动");
    EXPECT_FALSE(panel->Mask->active);
    EXPECT_EQ(OtherPanel::ins, panel) << "the scene was built again";
    EXPECT_EQ(DataManager::coin, 99);
}

TEST_F(OtherPanelSavesTest, WithoutBackupsTheListSaysSoAndHasNoRow) {
    other().showBackups();
    BackupList& list = *other().backupList;
    ASSERT_TRUE(list.gameObject().parent()->active);
    EXPECT_TRUE(list.empty->gameObject().active);
    EXPECT_EQ(list.empty->text(), "暂无备份");
    // The row buttons exist even with no backups and are merely hidden, so choose(0) can still be
    // called and must open nothing.
    for (const Button* row : list.rows) EXPECT_FALSE(row->gameObject().active);
    list.choose(0);
    EXPECT_FALSE(other().Mask->active) << "no row, no page";
}

// A browser's clipboard answers a read after the tap, perhaps once the scene is gone.
class LateClipboard : public MemoryClipboard {
public:
    // Keeps the callback instead of calling it, so the import stays pending until the test calls
    // answer().
    void readText(TextRead done) override { waiting = std::move(done); }
    // The callback is taken out before it runs, so each read is answered once. It gets the text
    // held at the time of the answer, not of the request.
    void answer() { std::exchange(waiting, nullptr)(text()); }
    TextRead waiting;
};

TEST_F(OtherPanelSavesTest, AnImportWaitsForTheClipboardsLateAnswer) {
    LateClipboard late;
    Clipboard::setCurrent(&late);
    other().exportSave();
    other().importSave();
    ASSERT_TRUE(late.waiting);
    EXPECT_FALSE(other().Mask->active) << "nothing to check before the answer";

    late.answer();
    EXPECT_TRUE(other().Mask->active);
    EXPECT_EQ(other().Title->text(), "导入存档");

    // Closes the page of the first import, so the second request starts with no dialog open.
    other().cancelclick();
    other().importSave();
    // The panel goes while its read is still pending; the callback outlives it and must cope with
    // that.
    game.reset();
    late.answer();  // to no panel: nothing happens
    EXPECT_EQ(OtherPanel::ins, nullptr);
}

// The page's front end marks the storage when the browser refuses to keep it; the native game
// never does, so the line stays hidden there.
TEST_F(OtherPanelSavesTest, TheBackupListWarnsOnlyOfStorageTheBrowserMayClear) {
    // Going back to false shows that the flag is read at each showing and not kept from the last
    // one. It also leaves the shared flag false for later tests.
    for (const bool evictable : {false, true, false}) {
        StorageDurability::setEvictable(evictable);
        other().showBackups();
        const Label& line = *other().backupList->evictable;
        EXPECT_EQ(line.gameObject().active, evictable);
        // The text is there in both states; only the line's visibility changes.
        EXPECT_EQ(line.text(),
                  "浏览器未允许持久保存，清理浏览器数据可能会删除存档。请定期导出存档。");
        other().backupList->close();
    }
}

}  // namespace
}  // namespace slime
