/*
 * Runs one shared dialog for many pages: a page's show function supplies title, text and captions,
 * and either a confirm action or, for pages that are only read, no confirm button at all. Pages
 * that ask first can skip the dialog and run their action directly. Apart from the dialog it keeps
 * the ad cool-down, which a granted ticket starts and the frame step counts down through Adcd and
 * oldtime. The static ins lets late answers find the panel that exists when they arrive.
 */
#include "ui/OtherPanel.h"

#include <limits>

#include "ads/RewardAdPlayer.h"
#include "battle/BattleManager.h"
#include "platform/engine/Engine.h"
#include "platform/text/TextFormat.h"
#include "state/DataManager.h"
#include "state/Settings.h"
#include "ui/LunhuiPanel.h"
#include "ui/OtherPanelTexts.h"
#include "ui/PanelControl.h"
#include "ui/PlayStatisticsText.h"
#include "ui/ResetSummary.h"
#include "ui/SettingsPage.h"

namespace slime {

OtherPanel* OtherPanel::ins = nullptr;

namespace {

// Frame steps summed in floating point land a hair beside a whole second; that close counts as
// the second itself, so the caption does not skip one and the wait does not overrun a frame.
constexpr double secondSlack = 1e-6;

// The whole seconds a caption shows with `remaining` seconds left; -1 once none are left.
std::int64_t captionSeconds(double remaining) {
    // The fraction is cut off: 95.2 gives 95, while 94.9999995 is lifted by the slack and also
    // gives 95. With 0.4 left the result is 0, which still counts as running; only -1 means
    // finished.
    return remaining > secondSlack ? static_cast<std::int64_t>(remaining + secondSlack) : -1;
}

void setCaption(Label* label, std::string text) {
    if (label != nullptr) label->showText(std::move(text));
}

}  // namespace

void OtherPanel::create() {
    ins = this;
    oldtime = gameTime();
    // The cool-down lives in this object's fields alone, so a newly created panel starts without
    // one.
    Adcd = 0;
    if (cancel != nullptr) cancel->setAction([this] { cancelclick(); });
}

void OtherPanel::frame(float dt) {
    (void)dt;
    // Zero means idle. The run that finishes the cool-down sets Adcd to 0 and so ends these calls
    // by itself.
    if (Adcd < 0) runAdCooldown();
}

void OtherPanel::destroyed() {
    // A successor may already have registered itself; clearing the pointer regardless would lose
    // it.
    if (ins == this) ins = nullptr;
}

void OtherPanel::onOpen() {
    // The captions are not bound to the counters, which can change while the panel is parked, so
    // both are written again on opening.
    RefreshTimes();
    refreshAdTimes();
}

void OtherPanel::RefreshTimes() {
    setCaption(LunhuiTimes, formatText("完整轮回：{0}", {DataManager::LunhuiTimes}));
}

void OtherPanel::refreshAdTimes() {
    setCaption(AdTimes, formatText("广告券：{0}", {DataManager::AdTime}));
}

void OtherPanel::cancelclick() {
    if (Mask != nullptr) Mask->setActive(false);
}

void OtherPanel::showPage(const std::string& title, std::string des,
                          const std::string& cancelCaption) {
    if (Mask != nullptr) Mask->setActive(true);
    setCaption(Title, title);
    setCaption(Des, std::move(des));
    setCaption(canceltext, cancelCaption);
}

void OtherPanel::openPage(const std::string& title, std::string des,
                          const std::string& confirmCaption, const std::string& cancelCaption,
                          std::function<void()> action) {
    showPage(title, std::move(des), cancelCaption);
    setCaption(confirmtext, confirmCaption);
    if (confirm != nullptr) {
        // A reading page shown earlier may have left the button hidden.
        confirm->gameObject().setActive(true);
        confirm->setAction(std::move(action));
    }
}

void OtherPanel::askFirst(const std::string& title, std::string des,
                          const std::string& confirmCaption, const std::string& cancelCaption,
                          std::function<void()> action) {
    // With the confirmations switched off the page's confirmation is taken as given.
    if (!Settings::confirmations()) {
        // The dialog was never opened on this path, so an action must not rely on it being
        // visible. Reborn() closes it anyway, which does no harm when it is already hidden.
        action();
        return;
    }
    openPage(title, std::move(des), confirmCaption, cancelCaption, std::move(action));
}

void OtherPanel::openReadingPage(const std::string& title, std::string des,
                                 const std::string& close) {
    showPage(title, std::move(des), close);
    // Nothing to do but close: a second button saying the same would only puzzle.
    if (confirm != nullptr) {
        // Drops the action of the previous asking page, which would otherwise stay attached to the
        // hidden button.
        confirm->clearActions();
        confirm->gameObject().setActive(false);
    }
}

void OtherPanel::showReborn() {
    const std::int64_t p = BattleManager::GetAllDnaPotion();
    askFirst("重生说明", formatText(OtherPanelTexts::rebornDes, {p}) + OtherPanelTexts::rebornKept,
             "确认重生", "取消重生", [this, p] { Reborn(p); });
}

void OtherPanel::Reborn(std::int64_t p) {
    cancelclick();
    if (PanelControl::ins != nullptr) PanelControl::ins->selectpanel(MainPanel::Battle);
    // Must be read before the reset, because the payout is taken as a difference: 50 points before
    // and 250 after are reported as 200, even if p was 100.
    const std::int64_t before = DataManager::dna;
    DataManager::Reborn(p);
    // An ad ticket may have doubled the points: the summary tells what was paid.
    ResetSummary::afterReborn(DataManager::dna - before);
}

void OtherPanel::showLunhui() {
    if (lunhuiP != nullptr) lunhuiP->open();
}

void OtherPanel::showDes() { openReadingPage("玩法说明", OtherPanelTexts::helpDes, "明白"); }

void OtherPanel::showLixian() {
    // maxlixian holds the hours on top of a base of 8, so a value of 4 is shown as 12. A fraction
    // is dropped before the addition.
    const std::int64_t hours = static_cast<std::int64_t>(DataManager::maxlixian) + 8;
    openReadingPage("离线说明", formatText(OtherPanelTexts::offlineDes, {hours}), "明白");
}

void OtherPanel::showRem() { openReadingPage("记忆说明", OtherPanelTexts::memoryDes, "明白"); }

void OtherPanel::showhidedmg() { Settings::setDamageNumbersShown(!Settings::damageNumbersShown()); }

void OtherPanel::showhidedmg2(bool hide) {
    setCaption(showhidetext, std::string("伤害显示：") + (hide ? "关" : "开"));
}

void OtherPanel::showShuchu() { openReadingPage("输出统计", PlayStatisticsText::output(), "关闭"); }

void OtherPanel::showLvHis() {
    openReadingPage("历史最高等级", PlayStatisticsText::levelHistory(), "关闭");
}

void OtherPanel::showAd() {
    // The video answers later: the reward must reach the panel of that moment, if any.
    askFirst("观看广告", OtherPanelTexts::adDes, "观看广告", "不看了", [] {
        RewardAdPlayer::ShowAd([] {
            if (ins != nullptr) ins->adRewarded();
        });
    });
}

void OtherPanel::adRewarded() {
    // At the int32 maximum the count stays where it is instead of overflowing; saving and the
    // cool-down go on as usual.
    if (DataManager::AdTime < std::numeric_limits<std::int32_t>::max()) ++DataManager::AdTime;
    if (DataManager::mgr != nullptr) DataManager::mgr->SaveData();
    cancelclick();
    refreshAdTimes();
    // The negative value is what makes frame() pick up the cool-down. oldtime has to be set along
    // with it, before the next frame: with an older start time the wait would end early or at
    // once.
    Adcd = -static_cast<double>(adCooldownSeconds);
    if (WatchAdBtn != nullptr) WatchAdBtn->interactable = false;
    oldtime = gameTime();
}

void OtherPanel::showSettings() {
    if (settingsPage != nullptr) settingsPage->open();
}

double OtherPanel::gameTime() const { return gameObject().engine().clock().gameTime(); }

void OtherPanel::runAdCooldown() {
    // Worked out anew from the start time instead of summing frame steps, so rounding errors do
    // not pile up. 30 seconds after the start this gives 30 - 120 = -90.
    Adcd = gameTime() - oldtime - static_cast<double>(adCooldownSeconds);
    // Snapping to exactly 0 frees the button and also makes the caption below come out as the
    // plain one, since captionSeconds(0) is -1.
    if (Adcd >= -secondSlack) {
        Adcd = 0;
        if (WatchAdBtn != nullptr) WatchAdBtn->interactable = true;
    }
    const std::int64_t shown = captionSeconds(-Adcd);
    // Called every frame, but the label is rewritten only when the whole second changes.
    if (shown == shownSeconds_) return;
    shownSeconds_ = shown;
    setCaption(AdCd, adCaption(-Adcd));
}

std::string OtherPanel::adCaption(double remaining) {
    const std::int64_t shown = captionSeconds(remaining);
    if (shown < 0) return "支持一下";
    // 95.2 seconds left become 95, shown as 01:35.
    return formatText("支持一下({0:00}:{1:00})", {shown / 60, shown % 60});
}

}  // namespace slime
