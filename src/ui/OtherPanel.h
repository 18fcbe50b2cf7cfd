#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/store/SaveHistory.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "ui/IPanel.h"

namespace slime {

class BackupList;
class LunhuiPanel;
class SettingsPage;

// The "other" main panel: the reborn confirmation, the entry to reincarnation, the explanation
// and statistics pages, the damage-number switch, the two counters, the save's backups,
// export and import, and the entry to the settings page. Every page opens in one shared dialog
// (Mask) whose texts and confirm action the page sets.
//
// Designer fields are wired by the scene before creation.
class OtherPanel : public IPanel {
public:
    // The dialog layer: shown while a page is open.
    GameObject* Mask = nullptr;
    Button* confirm = nullptr;
    Button* cancel = nullptr;
    Label* Title = nullptr;
    Label* Des = nullptr;
    Label* confirmtext = nullptr;
    Label* canceltext = nullptr;
    Label* showhidetext = nullptr;
    static OtherPanel* ins;
    Label* LunhuiTimes = nullptr;
    Label* AdTimes = nullptr;
    LunhuiPanel* lunhuiP = nullptr;
    // Caption of the watch-ad button, with the cool-down.
    Label* AdCd = nullptr;
    // 0 when an ad may be watched; minus the seconds left while the cool-down runs.
    double Adcd = 0;
    // When the running cool-down started, in seconds of game time: the wait is running time,
    // to the fraction of a second, whatever the wall clock does.
    double oldtime = 0;
    Button* WatchAdBtn = nullptr;

    // Seconds between two granted tickets.
    static constexpr std::int64_t adCooldownSeconds = 120;

    void create() override;
    // Runs the ad cool-down, shown or not.
    void frame(float dt) override;
    void destroyed() override;
    void onOpen() override;

    void RefreshTimes();
    // Also called by the resets that use up an ad ticket.
    void refreshAdTimes();
    void cancelclick();
    // The reborn page, showing the gene points a reborn gives now; its confirmation pays
    // exactly those points, however the roster changes while the page is open.
    void showReborn();
    void Reborn(std::int64_t p);
    // Opens the reincarnation dialog.
    void showLunhui();
    void showDes();
    void showLixian();
    void showRem();
    // Flips the damage-number switch (Settings; saved as "showhidedmg", true: hidden), whose
    // observers hide or show the numbers and set the caption.
    void showhidedmg();
    // The caption alone.
    void showhidedmg2(bool hide);
    void showShuchu();
    void showLvHis();
    // The ad page: its confirm asks for a video, which earns one ticket when watched to the end.
    void showAd();

    SettingsPage* settingsPage = nullptr;
    void showSettings();

    BackupList* backupList = nullptr;
    void showBackups();
    // The page that puts `generation` in place of the save once confirmed.
    void showRestore(const SaveHistory::Generation& generation);
    // The whole save as a save text on the clipboard.
    void exportSave();
    // Reads a save text from the clipboard and checks all of it; a sound one opens the page
    // that puts it in place of the save once confirmed, anything else only gets a tip.
    void importSave();

    // The watch-ad caption with `remaining` seconds of cool-down left: the whole minutes and
    // seconds begun, "(00:00)" in the last second, "支持一下" once it has run out.
    static std::string adCaption(double remaining);

private:
    // The import's check of what the clipboard held, once it has answered.
    void importText(const std::optional<std::string>& text);
    // The reward of a video watched to the end: a ticket, saved at once, then the cool-down.
    void adRewarded();
    void runAdCooldown();
    // Seconds of game time since the engine started.
    double gameTime() const;
    // The save now becomes `values` (the one replaced is kept as a backup), and the battle
    // scene is built again from it, as a start of the game would. A failure changes nothing.
    void replaceSave(SaveHistory::Values values, const char* doneTip);

    // Whole seconds left that the caption shows; -1 for the plain caption (the layout's
    // before the first cool-down).
    std::int64_t shownSeconds_ = -1;
    // Shows the dialog with one page and its confirm button; `action` becomes that button's
    // only action.
    void openPage(const std::string& title, std::string des, const std::string& confirmCaption,
                  const std::string& cancelCaption, std::function<void()> action);
    // A page that asks before `action`: opened as openPage() does, or, with the confirmations
    // switched off (Settings), left out for `action` at once.
    void askFirst(const std::string& title, std::string des, const std::string& confirmCaption,
                  const std::string& cancelCaption, std::function<void()> action);
    // The explanation and statistics pages: only the close button, captioned `close`.
    void openReadingPage(const std::string& title, std::string des, const std::string& close);
    // The dialog shown with its title, text and close caption; the confirm button is the
    // caller's.
    void showPage(const std::string& title, std::string des, const std::string& cancelCaption);
};

}  // namespace slime
