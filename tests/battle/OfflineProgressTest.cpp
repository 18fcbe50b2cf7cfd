/*
 * Tests what a start pays out for the time since the last save. Each test writes a save time, and
 * often a boss, into the in-memory store, fixes the engine's clock and calls start(). It then
 * reads the result from the dialog text, the boss's life and the static totals of DataManager. The
 * counted time must exceed a minute, is capped at eight hours plus the bought extra, and turns
 * into damage on the saved boss alone.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ads/RewardAdPlayer.h"
#include "platform/text/TextFormat.h"
#include "platform/time/DateTime.h"
#include "support/BattleSceneFixture.h"

namespace slime {
namespace {

constexpr std::int64_t hour = 3600;

class OfflineProgressTest : public BattleSceneFixture {
protected:
    // Members are initialised before this body runs, so `now` is ready although it is declared
    // last. The clock must be set before a start, which compares it with the saved time.
    OfflineProgressTest() { engine.clock().setWall(static_cast<double>(now.seconds)); }

    // A start `seconds` after the last save (negative: the save lies in the future).
    void startAway(std::int64_t seconds) {
        // With `now` at 10:00:00, 61 seconds away gives a save time of 09:58:59 on the same day.
        store.setString("systemtime", toText(DateTime{now.seconds - seconds}));
        start();
    }
    // The saved boss: `bossid` with `life` left.
    void saveBoss(int bossid, const std::string& life) {
        store.setString("bossdata", R"({"bossid":)" + std::to_string(bossid) + R"(,"life":)" +
                                        life + R"(,"attack":1,"magic":0})");
    }
    std::string capped() const { return manager().offlinecapped->text(); }
    std::string countdown() const { return manager().offlinecountdown->text(); }
    GameObject& dialog() const { return *manager().offlinetext->gameObject().parent(); }
    std::optional<std::string> shown() const {
        // An absent value means the dialog is closed, which keeps that case apart from a dialog
        // with other text.
        if (!dialog().active) return std::nullopt;
        return manager().offlinetext->text();
    }
    // The message of a time away that killed nothing.
    static std::string noKill(const char* span, const BigInteger& damage, const BigInteger& exp) {
        // N0 groups the digits by thousands, as in 1,000. The text has to match the game's message
        // to the character, line breaks included.
        return formatText("离线时长:{0}\n\n造成伤害:{1:N0}\nExp:{2:N0}", {span, damage, exp});
    }

    const DateTime now = *parseDateTime("2026-12-23 10:00:00");
};

TEST_F(OfflineProgressTest, TimeAwayCountsPastAMinuteUpToTheCapAndShowsItsSpan) {
    struct Case {
        const char* name;
        std::int64_t away;
        std::int32_t maxlixian;
        std::optional<const char*> span;  // none: no dialog, no gain
        std::int64_t counted;
        const char* capLine = "";  // the note under the message when the cap cut the time
    };
    // The cap is 8 + maxlixian hours: 20 extra hours make 28, written as one day and four hours,
    // "1.04:00:00". An extra of -9 would make the cap -1 hour, and it counts as 0, though the
    // dialog still opens. Exactly eight hours is not over the cap and gets no note.
    const Case cases[] = {
        {"AMinute", 60, 0, std::nullopt, 0},
        {"JustOverAMinute", 61, 0, "00:01:01", 61},
        {"SavedInTheFuture", -3 * hour, 0, std::nullopt, 0},
        {"UnderTheCap", 7 * hour + 59, 0, "07:00:59", 7 * hour + 59},
        {"ExactlyTheCap", 8 * hour, 0, "08:00:00", 8 * hour},
        {"CappedAtEightHours", 72 * hour, 0, "08:00:00", 8 * hour, "离线超过上限，只计算了8小时"},
        {"TwoHoursMore", 20 * hour, 2, "10:00:00", 10 * hour, "离线超过上限，只计算了10小时"},
        {"ADayAndMore", 40 * hour, 20, "1.04:00:00", 28 * hour, "离线超过上限，只计算了28小时"},
        // Only a damaged save holds a negative count; it cannot make time run backwards.
        {"NegativeExtraHours", 20 * hour, -9, "00:00:00", 0, "离线超过上限，只计算了0小时"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied before each case so that experience and boss life saved by the last one do not
        // carry over. Assigning in place keeps the store's address the same.
        store = MemoryPrefsStore();
        // Far more life than any case can take away, so no kill adds gold or a second paragraph to
        // the message.
        bossList[0]->maxLife = "1000000000000000";
        store.setInt("maxlixian", c.maxlixian);
        startAway(c.away);
        // The expected damage is asked of the card itself, so the table checks which seconds are
        // counted and not the damage formula.
        const BigInteger damage = card(0).offlinedmg(static_cast<double>(c.counted));
        if (!c.span) {
            EXPECT_EQ(shown(), std::nullopt);
            EXPECT_EQ(DataManager::Exp, 0);
            continue;
        }
        EXPECT_EQ(shown(), noKill(*c.span, damage, damage));
        EXPECT_EQ(capped(), c.capLine);
        EXPECT_EQ(DataManager::Exp, damage);
        EXPECT_EQ(boss().bdr.life, BigInteger(1000000000000000LL) - damage);
    }
}

TEST_F(OfflineProgressTest, TheCountdownReadsDownEachSecondUntilTheDialogCloses) {
    startAway(hour);
    EXPECT_EQ(countdown(), "10秒后自动关闭");
    for (int left = 9; left >= 1; --left) {
        engine.runFrame(1);
        ASSERT_TRUE(dialog().active);
        EXPECT_EQ(countdown(), std::to_string(left) + "秒后自动关闭");
    }
    // Slightly more than a second, so that the ten seconds are over even if the frame times do not
    // add up exactly.
    engine.runFrame(1.01);
    EXPECT_FALSE(dialog().active);
}

TEST_F(OfflineProgressTest, ACompletedVideoTipsThatTheGainsWereDoubled) {
    // Eight hours are more than enough to kill a boss with 40 life, so the gains to double are 40
    // experience and 1,000 gold.
    saveBoss(0, "40");
    startAway(8 * hour);
    std::vector<std::string> tips;
    RewardAdPlayer::showTip = [&tips](const std::string& text) { tips.push_back(text); };
    manager().DoubleGain->click();
    tips.clear();  // no video loads in this battle: its completion is called by hand
    RewardAdPlayer::callback();
    EXPECT_EQ(tips, std::vector<std::string>{"离线收益已翻倍：Exp+40，金币+1,000"});
    // The handler is static and holds a reference to the local `tips`; left in place, it would
    // outlive the vector.
    RewardAdPlayer::showTip = nullptr;
}

TEST_F(OfflineProgressTest, AClockMovedBackAndForthPaysTheSameTimeAwayOnlyOnce) {
    struct Start {
        const char* name;
        std::int64_t clock;               // seconds from `now`; each start follows a save
        std::optional<const char*> span;  // none: no dialog, no gain
    };
    // Time is paid from the latest save ever made, not the last one. The first start pays the
    // capped eight hours and saves at +20 h. Going back to -20 h and again to +20 h adds nothing
    // new, +21 h adds one hour, and 61 seconds beyond that pay 61 seconds.
    const Start starts[] = {
        {"FarAhead", 20 * hour, "08:00:00"},
        {"FarBack", -20 * hour, std::nullopt},
        {"AheadAgain", 20 * hour, std::nullopt},
        {"AnHourBeyondTheLatestSave", 21 * hour, "01:00:00"},
        {"BackThenPlayedPastIt", -hour, std::nullopt},
        {"AMinuteLater", 21 * hour + 61, "00:01:01"},
    };
    bossList[0]->maxLife = "1000000000000000";
    // A start with no time away, followed by a save, makes `now` the point from which the table
    // counts.
    startAway(0);
    DataManager::mgr->SaveData();
    for (const Start& s : starts) {
        SCOPED_TRACE(s.name);
        engine.clock().setWall(static_cast<double>(now.seconds + s.clock));
        const BigInteger before = DataManager::Exp;
        start();
        // Asserted rather than expected, because the next lines read the text and must not run
        // without one.
        ASSERT_EQ(shown().has_value(), s.span.has_value()) << shown().value_or("");
        if (s.span) {
            EXPECT_TRUE(shown()->starts_with(std::string("离线时长:") + *s.span)) << *shown();
        } else {
            EXPECT_EQ(DataManager::Exp, before);
        }
        DataManager::mgr->SaveData();
    }
}

TEST_F(OfflineProgressTest, AKillPaysTheGoldAndTheNextBossesMultiplierAndGoesNoFurther) {
    // The experience uses the multiplier of the boss that comes next: 40 damage × 2.5 = 100.
    bossList[1]->ExpGain = 2.5;
    saveBoss(0, "40");
    startAway(8 * hour);
    EXPECT_EQ(shown(),
              "离线时长:08:00:00\n\n造成伤害:40\nExp:100\n\n击败了boss哥布林\n获得了1,000金币");
    EXPECT_EQ(DataManager::Exp, 100);
    EXPECT_EQ(DataManager::coin, 1000);
    EXPECT_FALSE(boss().killGold->gameObject().activeInHierarchy()) << "the dialog tells the kill";
    // The next boss is untouched, however long the time away.
    EXPECT_EQ(boss().bdr.bossid, 1);
    // Full life: the damage left over from the first boss is dropped.
    EXPECT_EQ(boss().bdr.life, 2000);
}

TEST_F(OfflineProgressTest, KillingTheLastDesignedBossGivesNoExperience) {
    // Boss 2 is the last one designed. Its successor, with id 3, has a multiplier of 0, so the 10
    // damage pays 10 × 0 = 0.
    saveBoss(2, "10");
    startAway(hour);
    ASSERT_TRUE(shown().has_value());
    EXPECT_NE(shown()->find("Exp:0\n\n击败了boss巨龙"), std::string::npos) << *shown();
    EXPECT_EQ(DataManager::Exp, 0);
    EXPECT_EQ(boss().bdr.bossid, 3);
    EXPECT_EQ(boss().bdr.dataStatic->ExpGain, 0);
}

TEST_F(OfflineProgressTest, NoCounterAttackStatisticsOrDamageNumbers) {
    // The boss survives the hour and hits very hard, so a counter-attack during the time away
    // would cost units and show in the count below.
    bossList[0]->maxLife = "1000000000000000";
    bossList[0]->defaultAttackAbility = 1000000;
    startAway(hour);
    ASSERT_TRUE(shown().has_value());
    EXPECT_EQ(record(0).Count, 1);
    EXPECT_EQ(DataManager::Shuchu[record(0).unitbase->Name], 0);
    std::size_t numbers = 0;
    for (const auto& child : boss().gameObject().children()) {
        if (child->getComponent<FlowText>() != nullptr) ++numbers;
    }
    EXPECT_EQ(numbers, 0U);
}

TEST_F(OfflineProgressTest, AnUnreadableSaveTimeIsKeptAsideAndGivesNothing) {
    store.setString("systemtime", "yesterday");
    ::testing::internal::CaptureStderr();
    start();
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(shown(), std::nullopt);
    EXPECT_EQ(DataManager::Exp, 0);
    // The bad text is moved to a key of its own, since the next save writes a new time under the
    // old one.
    EXPECT_EQ(store.getString("unreadable.systemtime"), "yesterday");
}

TEST_F(OfflineProgressTest, TheDialogClosesByItselfAfterTenSecondsAndTheBattleGoesOn) {
    startAway(hour);
    // Read after the start, when the damage of the hour away is already taken off, so a further
    // drop can only come from the running battle.
    const BigInteger life = boss().bdr.life;
    engine.runFrame(9.9);
    EXPECT_TRUE(dialog().active);
    EXPECT_LT(boss().bdr.life, life);  // the cards kept attacking behind the dialog
    engine.runFrame(0.2);
    EXPECT_FALSE(dialog().active);
}

TEST_F(OfflineProgressTest, ClosingTheDialogSavesAtOnce) {
    startAway(hour);
    const BigInteger exp = DataManager::Exp;
    ASSERT_GT(exp, 0);
    // Emptied after the start, so the experience found below must have been written by closing the
    // dialog.
    store = MemoryPrefsStore();
    manager().closeofflinesoon();
    EXPECT_FALSE(dialog().active);
    EXPECT_EQ(store.getString("Exp"), exp.toString());
    // The routine that would have closed it finds it closed.
    engine.runFrame(11);
    EXPECT_FALSE(dialog().active);
}

}  // namespace
}  // namespace slime
