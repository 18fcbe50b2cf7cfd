#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleTeamRuntime.h"
#include "platform/engine/Component.h"
#include "platform/engine/Disposable.h"
#include "platform/engine/Event.h"
#include "platform/json/Dictionary.h"
#include "units/CardBattle.h"

namespace slime {

class BigInteger;
class BossDataStatic;
class BossObject;
class Button;
class GameObject;
class Label;
class PrefsStore;
class ScrollControl;
class UnitDataStatic;

// The controller of the battle scene and the battle its cards see: the roster and its cards, the
// indexes over the cards, the boss, and the boss that follows a killed one. Exactly one exists
// (ins).
//
// Designer fields are wired by the scene before creation.
class BattleManager : public Component, public CardBattle {
public:
    static BattleManager* ins;
    BossObject* boss = nullptr;
    // Every card in roster order; each card is also in exactly one of NearUnits and FarUnits.
    std::vector<ScrollControl*> BattleUnits;
    std::vector<ScrollControl*> NearUnits;
    std::vector<ScrollControl*> FarUnits;
    // Species id -> card of every owned species.
    static Dictionary<std::string, ScrollControl*> battleunitsdic;
    BattleTeamRuntime team;
    // The content of the card list.
    GameObject* UnitsPanel = nullptr;
    // The first species starts every new game and every reset.
    std::vector<const UnitDataStatic*> udslist;
    const GameObject* FlowTextTemplate = nullptr;
    const GameObject* UnitScroll = nullptr;
    // The offline dialog's message; the dialog is the label's parent.
    Label* offlinetext = nullptr;
    // Under the message: whether the cap cut the time away, and the seconds left before the
    // dialog closes by itself.
    Label* offlinecapped = nullptr;
    Label* offlinecountdown = nullptr;
    Button* DoubleGain = nullptr;

    // Time away counts from more than this many seconds since the last save.
    static constexpr double offlineThresholdSeconds = 60;
    // The dialog closes by itself this long after it opened.
    static constexpr double offlineDialogSeconds = 10;

    void create() override;
    void setUp() override;
    // No longer the battle: ins and the indexes over the cards go.
    void destroyed() override;

    // Restores the roster and the boss from the save, or starts a new game's, then turns the
    // time away into offline gains.
    void LoadOrInit();
    // The time since the last save, up to 8 + maxlixian hours, as damage on the current boss
    // (at most its remaining life), experience and the gold of a kill, credited at once and
    // reported in the dialog. Nothing for a minute or less away, a clock set back or an
    // unreadable save time.
    void offline();
    // Hides the dialog and saves, offlineDialogSeconds from now, unless it is closed already.
    void closeoffline();
    // Hides the dialog now and saves.
    void closeofflinesoon();
    // A video whose completion credits the offline gains a second time and closes the dialog.
    void doublegainclick(const BigInteger& Exp, std::int64_t coin);
    // Seconds of time away that count at most: 8 + maxlixian hours (never below 0).
    static double offlineCapSeconds();
    // A new species in the roster with a fresh record; returns its card.
    ScrollControl& testmake(const UnitDataStatic& uds);
    void hitBoss(ScrollControl& card, const BigInteger& dmg, bool isnear) override;
    // The player tapped the boss.
    void onClickBoss();
    // Subscriptions to boss taps, under (owner, operation) as for the record's events.
    Disposable subscribeClick(const void* owner, std::string operation,
                              std::function<void()> handler);
    void unsubscribeClick(const void* owner, std::string_view operation);

    // Builds and shows the boss after `bds1`; past the last definition, a never-dying one.
    static void NextBoss(const BossDataStatic& bds1);
    // Sum of the total levels of every card.
    static std::int32_t GetAllLevel();
    // The gene points a reborn would pay now, before an ad ticket doubles them.
    static std::int64_t GetAllDnaPotion();
    // Back to the start of a run, for reborn and reincarnation: every card, its record and its
    // skills' timers gone, the first boss of the current difficulty, the first species afresh.
    static void Reborn();

    // Writes "BattleTeam" and "bossdata" once the battle has restored them: a save before that
    // would replace the saved roster with an empty one.
    static void saveRoster(PrefsStore& store);

    // Back to a fresh process: no manager, no cards, not paused.
    static void resetToDefaults();

private:
    // A copy of the card template at the end of the list.
    ScrollControl& newCard();
    // Enters a bound card in the ownership index and in its attack-type list.
    void enlist(ScrollControl& card, const UnitDataRuntime& record);
    void loadRoster();
    void loadBoss();
    // The steps of Reborn() on this battle.
    void restartRun();
    // Destroys every card; nothing of the battle refers to one afterwards.
    void discardCards();
    // "N秒后自动关闭" under the offline dialog's buttons.
    void showCountdown(int seconds);

    Event<> clickevent;
    // The pending close of the offline dialog and its countdown; one at a time.
    Disposable offlineClosing_;
    Disposable offlineTicking_;
};

}  // namespace slime
