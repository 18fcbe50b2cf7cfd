/*
 * Checks that the values DataManager and DNADataM own survive a save and a load, and pins the
 * exact text or integer each key holds in the store. The values are static, so a round trip saves
 * them, resets the process state and loads again, leaving the store as the only carrier. The later
 * tests cover the save times: the time of the last save, the latest time ever saved, and the
 * moment from which time away is counted.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/Engine.h"
#include "platform/store/MemoryPrefsStore.h"
#include "platform/time/DateTime.h"
#include "scenes/GameProcessState.h"
#include "state/DNADataM.h"
#include "state/DataManager.h"
#include "state/SaveClock.h"
#include "state/SavedValues.h"

namespace slime {
namespace {

// Works on a DataManager that belongs to no scene, so the tests call its save and load themselves
// and no first-game gift changes the amounts. The static state is reset before and after each
// test, and the store is detached before it is destroyed.
class SaveLoad : public ::testing::Test {
protected:
    SaveLoad() {
        PrefsStore::setCurrent(&store);
        GameProcessState::reset();
        // A fixed wall clock makes the saved time texts exact and comparable.
        engine.clock().setWall(parseDateTime("2026-12-23 10:00:00")->seconds);
    }
    ~SaveLoad() override {
        GameProcessState::reset();
        PrefsStore::setCurrent(nullptr);
    }

    // A save, a fresh process, a load.
    void saveAndReload() {
        data.SaveData();
        // Without this reset the old values would still be in memory, and a load that did nothing
        // would pass.
        GameProcessState::reset();
        // Gene records are not part of loadthisdata and need their own load.
        data.loadthisdata();
        DNADataM::loaddata();
    }

    bool anyUnreadableKept() const {
        for (const auto& key : store.keys()) {
            // rfind from position 0 can match only at the start, so this tests for a prefix.
            if (key.rfind("unreadable.", 0) == 0) return true;
        }
        return false;
    }

    MemoryPrefsStore store;
    Engine engine;
    DataManager data;
};

TEST_F(SaveLoad, EveryOwnedKeyRoundTrips) {
    // The numbers are picked to break a narrower type: 30 digits do not fit in 64 bits, coin sits
    // at the 64-bit limit, and the jiyi value of 4000000000 does not fit in 32.
    DataManager::Exp = *BigInteger::parse("123456789012345678901234567890");
    DataManager::coin = std::numeric_limits<std::int64_t>::max();
    DataManager::dna = -17;
    DataManager::jiyi = 4000000000;
    DataManager::LunhuiTimes = 3;
    DataManager::AdTime = 2;
    DataManager::ExtraSkillGetTimes = 5;
    DataManager::maxlixian = 4;
    // 0.1 has no exact binary form, so the exact comparison after the load requires the text to
    // carry enough digits to give back the same double.
    DataManager::paramdic.set("z", 0.1);
    DataManager::intdic.set("金币掉落", 3);
    DataManager::intdic.set("经验获取", 10);
    DataManager::switchparamdic.set("showhidedmg", true);
    DataManager::ExtraSkillDic.set("slime02", "NiePan");
    // Added before slime01 on purpose: a container sorted by key would put slime01 first, and the
    // order check after the load would fail.
    DataManager::hislvdic.set("slime02", 40);
    DataManager::hislvdic.set("slime01", 7);
    DataManager::LvUpDec.set("slime01", 0.25);
    // getdata makes the record when the id is new, so its result can be written to directly.
    DNADataM::getdata("slime03")->intparams = {2, 0, 5, 1};

    saveAndReload();

    EXPECT_EQ(DataManager::Exp.toString(), "123456789012345678901234567890");
    EXPECT_EQ(DataManager::coin, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(DataManager::dna, -17);
    EXPECT_EQ(DataManager::jiyi, 4000000000);
    EXPECT_EQ(DataManager::LunhuiTimes, 3);
    EXPECT_EQ(DataManager::AdTime, 2);
    EXPECT_EQ(DataManager::ExtraSkillGetTimes, 5);
    EXPECT_EQ(DataManager::maxlixian, 4);
    EXPECT_EQ(DataManager::paramdic.get("z"), 0.1);
    EXPECT_EQ(DataManager::switchparamdic.get("showhidedmg"), true);
    EXPECT_EQ(DataManager::ExtraSkillDic.get("slime02"), "NiePan");
    EXPECT_EQ(DataManager::LvUpDec.get("slime01"), 0.25);
    // Dictionaries come back in the order their keys were added.
    ASSERT_EQ(DataManager::intdic.size(), 2u);
    EXPECT_EQ(DataManager::intdic.begin()->first, "金币掉落");
    EXPECT_EQ(DataManager::intdic.get("经验获取"), 10);
    ASSERT_EQ(DataManager::hislvdic.size(), 2u);
    EXPECT_EQ(DataManager::hislvdic.begin()->first, "slime02");
    EXPECT_EQ(DataManager::hislvdic.get("slime01"), 7);
    // This must come before getdata, which would make a missing record and hide that it was not
    // loaded.
    ASSERT_TRUE(DNADataM::datas.contains("slime03"));
    EXPECT_EQ(DNADataM::getdata("slime03")->intparams, (std::array<std::int32_t, 4>{2, 0, 5, 1}));
    EXPECT_FALSE(anyUnreadableKept());
}

TEST_F(SaveLoad, ValuesAreStoredInTheirPublishedForms) {
    DataManager::coin = 1230;
    DataManager::LunhuiTimes = 3;
    DataManager::intdic.set("经验获取", 10);
    DataManager::LvUpDec.set("slime01", 0.25);
    DNADataM::getdata("slime01")->intparams = {2, 0, 5, 1};
    data.SaveData();

    for (const char* key : {"Exp", "coin", "dna", "jiyi", "paramdic", "intdic", "systemtime",
                            "switch", "ExtraSkills", "hislvdic", "LvUpDec", "DNAUnits"}) {
        // The kind matters as much as the value, because a load refuses a value of the wrong kind.
        // Amounts that can outgrow an int are stored as text, the four small counters as integers.
        EXPECT_EQ(store.kindOf(key), PrefsKind::Text) << key;
    }
    for (const char* key : {"LunhuiTimes", "AdTime", "ExtraSkillGetTimes", "maxlixian"}) {
        EXPECT_EQ(store.kindOf(key), PrefsKind::Int) << key;
    }
    EXPECT_EQ(store.getString("coin"), "1230");
    EXPECT_EQ(store.getInt("LunhuiTimes"), 3);
    EXPECT_EQ(store.getString("intdic"), R"({"经验获取":10})");
    EXPECT_EQ(store.getString("LvUpDec"), R"({"slime01":0.25})");
    EXPECT_EQ(store.getString("switch"), "{}");
    EXPECT_EQ(store.getString("DNAUnits"), R"({"slime01":{"intparams":[2,0,5,1]}})");
    EXPECT_EQ(store.getString("systemtime"), "2026-12-23 10:00:00");
}

// No battle has been restored here, so the roster and boss in memory are not yet the player's.
// Writing them would replace the saved ones with nothing.
TEST_F(SaveLoad, ASaveBeforeTheBattleIsRestoredKeepsTheSavedRosterAndBoss) {
    store.setString("BattleTeam", R"([{"UnitBaseID":"slime02"}])");
    store.setString("bossdata", R"({"bossid":7})");
    data.SaveData();
    EXPECT_EQ(store.getString("BattleTeam"), R"([{"UnitBaseID":"slime02"}])");
    EXPECT_EQ(store.getString("bossdata"), R"({"bossid":7})");
}

TEST_F(SaveLoad, ExpKeepsEveryDigitAndItsSign) {
    const struct {
        const char* value;
    } cases[] = {{"1000000000000000000000000000000"}, {"-5"}, {"0"}, {"-98765432109876543210"}};
    for (const auto& c : cases) {
        DataManager::Exp = *BigInteger::parse(c.value);
        saveAndReload();
        EXPECT_EQ(store.getString("Exp"), c.value);
        EXPECT_EQ(DataManager::Exp.toString(), c.value);
    }
}

TEST_F(SaveLoad, EmptyStoreAppliesEveryDefault) {
    // Everything starts away from its default, which shows that a missing key resets the value and
    // does not just leave it alone.
    DataManager::Exp = 9;
    DataManager::coin = 9;
    DataManager::dna = 9;
    DataManager::jiyi = 9;
    DataManager::LunhuiTimes = 9;
    DataManager::AdTime = 9;
    DataManager::ExtraSkillGetTimes = 9;
    DataManager::maxlixian = 9;
    DataManager::paramdic.set("a", 1);
    DataManager::intdic.set("a", 1);
    DataManager::switchparamdic.set("a", true);
    DataManager::ExtraSkillDic.set("a", "b");
    DataManager::hislvdic.set("a", 1);
    DataManager::LvUpDec.set("a", 1);

    data.loadthisdata();
    DNADataM::loaddata();

    EXPECT_EQ(DataManager::Exp, 0);
    EXPECT_EQ(DataManager::coin, 0);
    EXPECT_EQ(DataManager::dna, 0);
    EXPECT_EQ(DataManager::jiyi, 0);
    EXPECT_EQ(DataManager::LunhuiTimes, 0);
    EXPECT_EQ(DataManager::AdTime, 0);
    EXPECT_EQ(DataManager::ExtraSkillGetTimes, 0);
    EXPECT_EQ(DataManager::maxlixian, 0);
    EXPECT_TRUE(DataManager::paramdic.empty());
    EXPECT_TRUE(DataManager::intdic.empty());
    EXPECT_TRUE(DataManager::switchparamdic.empty());
    EXPECT_TRUE(DataManager::ExtraSkillDic.empty());
    EXPECT_TRUE(DataManager::hislvdic.empty());
    EXPECT_TRUE(DataManager::LvUpDec.empty());
    EXPECT_TRUE(DNADataM::datas.empty());
    EXPECT_FALSE(SavedValues::dateTime("systemtime").has_value());  // no time away
    EXPECT_TRUE(store.keys().empty());                              // loading writes nothing
}

// Both texts count as a dictionary with no entries and not as damage, so nothing is kept aside.
TEST_F(SaveLoad, EmptyOrNullDictionaryTextsAreEmptyDictionaries) {
    store.setString("intdic", "");
    store.setString("hislvdic", "null");
    data.loadthisdata();
    EXPECT_TRUE(DataManager::intdic.empty());
    EXPECT_TRUE(DataManager::hislvdic.empty());
    EXPECT_FALSE(anyUnreadableKept());
}

TEST_F(SaveLoad, SystemtimeReadsBackToTheSameSecond) {
    // The clock now stands at 11:02:05.6, while the text holds whole seconds. The saved time and
    // wallSeconds must therefore treat the fraction alike.
    engine.clock().advance(3725.6);
    data.SaveData();
    const auto saved = SavedValues::dateTime("systemtime");
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->seconds, engine.clock().wallSeconds());
}

// After a save the latest time is the greatest of the clock, the stored last save and the stored
// latest. Time away starts at the later of the two stored times, but only if there is a last save.
// With a last save an hour ago and a latest time three hours ahead, both results are three hours
// ahead.
TEST_F(SaveLoad, TheLatestSaveTimeNeverGoesDownAndTimeAwayStartsThere) {
    constexpr std::int64_t hour = 3600;
    struct Case {
        const char* name;
        // Offsets in seconds from the clock's present time; an empty one means the key is not
        // stored.
        std::optional<std::int64_t> last, latest;  // stored before the save, from the clock
        std::int64_t latestAfter;                  // "latestsystemtime" after the save
        std::optional<std::int64_t> since;         // awaySince() before the save
    };
    const Case cases[] = {
        {"NewGame", std::nullopt, std::nullopt, 0, std::nullopt},
        {"SavedAnHourAgo", -hour, -hour, 0, -hour},
        {"OlderSaveMadeInTheFuture", 5 * hour, std::nullopt, 5 * hour, 5 * hour},
        {"ClockSetBackSinceTheLatest", -hour, 3 * hour, 3 * hour, 3 * hour},
        {"LatestWithoutALastSave", std::nullopt, 3 * hour, 3 * hour, std::nullopt},
    };
    const std::int64_t now = engine.clock().wallSeconds();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the contents are replaced. The object keeps its address, so it remains the current
        // store.
        store = MemoryPrefsStore();
        if (c.last) store.setString("systemtime", toText(DateTime{now + *c.last}));
        if (c.latest) store.setString("latestsystemtime", toText(DateTime{now + *c.latest}));
        std::optional<std::int64_t> since;
        // Has to be read before SaveData, which overwrites both stored times.
        if (const auto time = SaveClock::awaySince()) since = time->seconds - now;
        EXPECT_EQ(since, c.since);
        data.SaveData();
        EXPECT_EQ(store.getString("systemtime"), toText(DateTime{now}));
        EXPECT_EQ(store.getString("latestsystemtime"), toText(DateTime{now + c.latestAfter}));
    }
}

TEST_F(SaveLoad, AnUnreadableLatestSaveTimeIsKeptAsideAndTheLastSaveCounts) {
    store.setString("systemtime", "2026-12-23 09:00:00");
    store.setString("latestsystemtime", "tomorrow");
    ::testing::internal::CaptureStderr();
    const auto since = SaveClock::awaySince();
    const std::string report = ::testing::internal::GetCapturedStderr();
    // With the latest time unusable, the last save alone decides the start.
    EXPECT_EQ(since, parseDateTime("2026-12-23 09:00:00"));
    EXPECT_EQ(store.getString("unreadable.latestsystemtime"), "tomorrow");
    EXPECT_NE(report.find("the time of the last save"), std::string::npos) << report;
    data.SaveData();
    // The save replaces the bad text with the clock's time, the later of 10:00 and 09:00.
    EXPECT_EQ(store.getString("latestsystemtime"), "2026-12-23 10:00:00");
}

}  // namespace
}  // namespace slime
