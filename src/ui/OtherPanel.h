#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "ui/IPanel.h"

namespace slime {

// The "other" main panel: the reborn confirmation, the entry to reincarnation, the explanation
// and statistics pages, the damage-number switch and the two counters. Every page opens in
// one shared dialog (Mask) whose texts and confirm action the page sets.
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

    void create() override;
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
    // Reincarnation is not open yet: a tip says so.
    void showLunhui();
    void showDes();
    void showLixian();
    void showRem();
    // Flips the "showhidedmg" switch (true: damage numbers hidden) and its caption.
    void showhidedmg();
    // The caption alone, for the switch as loaded.
    void showhidedmg2(bool hide);
    void showShuchu();
    void showLvHis();

private:
    // Shows the dialog with one page; `action` becomes the confirm button's only action.
    void openPage(const std::string& title, std::string des, const std::string& confirmCaption,
                  const std::string& cancelCaption, std::function<void()> action);
    // The explanation and statistics pages: their confirm only closes the dialog.
    void openReadingPage(const std::string& title, std::string des, const std::string& ok,
                         const std::string& close);
};

}  // namespace slime
