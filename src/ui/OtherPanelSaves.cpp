// The Other panel's save entries: the backups, the export and the import.
#include <iostream>
#include <string>
#include <utility>
#include <variant>

#include "platform/clipboard/Clipboard.h"
#include "platform/engine/Engine.h"
#include "platform/store/PrefsContent.h"
#include "platform/store/PrefsStore.h"
#include "platform/store/SaveProgress.h"
#include "platform/store/SaveText.h"
#include "platform/text/OneLineText.h"
#include "platform/text/TextFormat.h"
#include "platform/time/DateTime.h"
#include "state/DataManager.h"
#include "state/SaveTextCheck.h"
#include "ui/BackupList.h"
#include "ui/OtherPanel.h"
#include "ui/OtherPanelTexts.h"
#include "ui/PanelControl.h"
#include "ui/ResetSummary.h"
#include "ui/SaveSummary.h"

namespace slime {

namespace {

void tip(const std::string& text) {
    if (PanelControl::ins != nullptr) PanelControl::ins->showTips(text);
}

// What the replaced or exported save holds must be the game as it is now, not as last saved.
void saveNow() {
    if (DataManager::mgr != nullptr) DataManager::mgr->SaveData();
}

}  // namespace

void OtherPanel::showBackups() {
    if (backupList != nullptr) backupList->open();
}

void OtherPanel::showRestore(const SaveHistory::Generation& generation) {
    if (!generation.values) return;
    const std::string des = formatText(
        OtherPanelTexts::restoreDes,
        {SaveSummary::kindOf(generation.backup.kind), toText(DateTime{generation.backup.time}),
         SaveSummary::details(SaveProgress::of(*generation.values))});
    openPage("恢复存档", des, "确认恢复", "取消",
             [this, kept = *generation.values] { replaceSave(kept, OtherPanelTexts::restored); });
}

void OtherPanel::exportSave() {
    saveNow();
    const std::string text = SaveText::write(contentOf(PrefsStore::current()));
    if (Clipboard::current().setText(text)) {
        tip(OtherPanelTexts::exported);
    } else {
        PanelControl::refuse(OtherPanelTexts::clipboardRefused);
    }
}

void OtherPanel::importSave() {
    // The panel that asked may be gone with its scene when a late answer comes.
    Clipboard::current().readText([](const std::optional<std::string>& text) {
        if (OtherPanel::ins != nullptr) OtherPanel::ins->importText(text);
    });
}

void OtherPanel::importText(const std::optional<std::string>& text) {
    if (!text || text->empty()) {
        PanelControl::refuse(OtherPanelTexts::clipboardEmpty);
        return;
    }
    auto read = SaveTextCheck::read(*text);
    auto* values = std::get_if<SaveText::Values>(&read);
    if (values == nullptr) {
        std::cerr << "slime: the clipboard's save text is refused: "
                  << oneLine(std::get<std::string>(read)) << '\n';
        PanelControl::refuse(OtherPanelTexts::importDamaged);
        return;
    }
    const std::string des =
        formatText(OtherPanelTexts::importDes, {SaveSummary::details(SaveProgress::of(*values))});
    openPage("导入存档", des, "确认导入", "取消", [this, loaded = std::move(*values)] {
        replaceSave(loaded, OtherPanelTexts::imported);
    });
}

void OtherPanel::replaceSave(SaveHistory::Values values, const char* doneTip) {
    cancelclick();
    SaveHistory* history = SaveHistory::current();
    std::string error = "no file store is open";
    const std::string holds = SaveSummary::details(SaveProgress::of(values));
    saveNow();
    if (history == nullptr || !history->replaceWith(std::move(values), error)) {
        std::cerr << "slime: the save was not replaced: " << oneLine(error) << '\n';
        PanelControl::refuse(OtherPanelTexts::replaceFailed);
        return;
    }
    // The scene is built again from the new save; this panel goes with the old one, so the tip
    // and the summary wait for the new screen.
    Engine& engine = gameObject().engine();
    engine.loadScene("Game");
    engine.post([doneTip, holds] {
        tip(doneTip);
        ResetSummary::afterReplace(doneTip, holds);
    });
}

}  // namespace slime
