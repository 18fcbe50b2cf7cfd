/*
 * Settles the time the player was away when a run is resumed. offline() turns the capped seconds
 * into damage from the cards in BattleUnits, lets the boss take it, writes the result into the
 * dialog and ends in closeoffline(), which starts the closing timer and the countdown. The dialog
 * is reached as the parent of offlinetext. The double button runs through doublegainclick(), which
 * pays after an ad and closes the dialog through closeofflinesoon().
 */
#include <algorithm>
#include <memory>
#include <string>

#include "ads/RewardAdPlayer.h"
#include "battle/BattleManager.h"
#include "battle/BossDataStatic.h"
#include "battle/BossObject.h"
#include "platform/engine/GameObject.h"
#include "platform/numbers/SaturatingMath.h"
#include "platform/text/TextFormat.h"
#include "platform/time/DateTime.h"
#include "platform/time/LocalClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "state/DataManager.h"
#include "state/SaveClock.h"
#include "units/ScrollControl.h"

namespace slime {

namespace {

constexpr double baseCapSeconds = 8 * 3600;
constexpr double secondsPerHour = 3600;

GameObject* dialogOf(const Label* text) {
    return text != nullptr ? text->gameObject().parent() : nullptr;
}

void save() {
    if (DataManager::mgr != nullptr) DataManager::mgr->SaveData();
}

}  // namespace

// Eight hours plus maxlixian hours: a maxlixian of 2 gives 2 × 3600 + 28800 = 36000 seconds. A
// strongly negative value ends at 0.
double BattleManager::offlineCapSeconds() {
    return std::max(0.0, DataManager::maxlixian * secondsPerHour + baseCapSeconds);
}

void BattleManager::offline() {
    // Absent (a new game) or unreadable (kept aside by the reader): no time away.
    const auto last = SaveClock::awaySince();
    if (!last) return;
    double away = static_cast<double>(secondsBetween(*last, localNow()));
    if (!(away > offlineThresholdSeconds)) return;
    // Compared before the time is cut, since afterwards it could no longer exceed the cap.
    const bool capped = away > offlineCapSeconds();
    away = std::min(away, offlineCapSeconds());
    if (GameObject* dialog = dialogOf(offlinetext)) dialog->setActive(true);

    BigInteger damage;
    for (const ScrollControl* card : BattleUnits) damage += card->offlinedmg(away);
    // Copied before the damage lands, so the message names the boss that was hit even if a kill
    // puts another in its place.
    const std::string bossName = boss->bdr.dataStatic->Name;
    BigInteger exp;
    std::int64_t gold = 0;
    const bool died = boss->ReceiveOfflineDmg(damage, exp, gold);

    std::string message = formatText("离线时长:{0}\n\n造成伤害:{1:N0}\nExp:{2:N0}",
                                     {timeSpanText(static_cast<std::int64_t>(away)), damage, exp});
    if (died) {
        message += formatText("\n\n击败了boss{0}\n获得了{1:N0}金币", {bossName, gold});
    } else {
        // The button below captures this value, so without a kill doubling pays no gold.
        gold = 0;
    }
    if (offlinetext != nullptr) offlinetext->setText(message);
    if (offlinecapped != nullptr) {
        offlinecapped->setText(
            capped ? formatText("离线超过上限，只计算了{0}小时",
                                {static_cast<std::int64_t>(offlineCapSeconds() / secondsPerHour)})
                   : "");
    }
    if (DoubleGain != nullptr) {
        // Captured by value because the click comes after this method has returned; ins is looked
        // up at the click for the same reason.
        DoubleGain->setAction([exp, gold] {
            if (ins != nullptr) ins->doublegainclick(exp, gold);
        });
    }
    closeoffline();
}

void BattleManager::closeoffline() {
    offlineClosing_.dispose();
    offlineClosing_ = gameObject().after(offlineDialogSeconds, [this] {
        offlineTicking_.dispose();
        GameObject* dialog = dialogOf(offlinetext);
        // Already closed by closeofflinesoon(), which saved then and leaves this timer running.
        if (dialog == nullptr || !dialog->active) return;
        dialog->setActive(false);
        save();
    });
    // Whole seconds, so the line changes once a second and not every frame.
    auto left = std::make_shared<int>(static_cast<int>(offlineDialogSeconds));
    showCountdown(*left);
    offlineTicking_.dispose();
    offlineTicking_ = gameObject().every(1, [this, left] {
        // Stops at 1, so the line never shows 0 while the closing timer finishes.
        if (*left > 1) showCountdown(--*left);
    });
}

void BattleManager::showCountdown(int seconds) {
    if (offlinecountdown != nullptr)
        offlinecountdown->setText(formatText("{0}秒后自动关闭", {seconds}));
}

void BattleManager::closeofflinesoon() {
    offlineTicking_.dispose();
    if (GameObject* dialog = dialogOf(offlinetext)) dialog->setActive(false);
    save();
}

void BattleManager::doublegainclick(const BigInteger& Exp, std::int64_t coin) {
    // The reward may come after the dialog closed by itself; it still pays.
    RewardAdPlayer::ShowAd([Exp, coin] {
        DataManager::Exp += Exp;
        // Exp can grow to any length, but coin is 64 bits wide and stays at its limit instead of
        // wrapping.
        DataManager::coin = addSaturated(DataManager::coin, coin);
        save();
        if (RewardAdPlayer::showTip) {
            RewardAdPlayer::showTip(
                formatText("离线收益已翻倍：Exp+{0:N0}，金币+{1:N0}", {Exp, coin}));
        }
        if (ins != nullptr) ins->closeofflinesoon();
    });
}

}  // namespace slime
