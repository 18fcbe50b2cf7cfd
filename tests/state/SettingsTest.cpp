/*
 * Checks the player's settings: their defaults, the immediate write of each change, the fallback
 * for stored values that cannot be read, and the notices to observers. Settings keeps its values
 * in static state and in keys starting with "settings.", so load and reset decide which of the two
 * is seen. The damage numbers are the exception: they live in the "switch" dictionary shared with
 * DataManager, under a member of the opposite sense.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Disposable.h"
#include "platform/json/JsonWriter.h"
#include "platform/store/MemoryPrefsStore.h"
#include "scenes/GameProcessState.h"
#include "state/DataManager.h"
#include "state/Settings.h"
#include "state/UnreadableValues.h"

namespace slime {
namespace {

// Settings are static and would leak from one test to the next, so they are reset on both sides.
// The store is detached before the member itself is destroyed.
class SettingsTest : public ::testing::Test {
protected:
    SettingsTest() {
        PrefsStore::setCurrent(&store);
        GameProcessState::reset();
    }
    ~SettingsTest() override {
        GameProcessState::reset();
        PrefsStore::setCurrent(nullptr);
    }

    // One text for all settings, so a single comparison also catches a change in a setting the
    // test did not mean to touch.
    std::string shown() const { return writeJson(Settings::toJson()); }

    MemoryPrefsStore store;
};

constexpr const char* defaults =
    R"({"notation":"full","sound":true,"soundVolume":80,"music":true,"musicVolume":80,)"
    R"("textsize":"normal","confirm":true,"damage":true})";

// Loading must not write the defaults back; a key appears only once a value is changed or
// repaired.
TEST_F(SettingsTest, AFreshStoreGivesTheDefaultsAndGainsNoKey) {
    Settings::load();
    EXPECT_EQ(shown(), defaults);
    EXPECT_TRUE(store.keys().empty());
}

TEST_F(SettingsTest, EachValueIsWrittenAtOnceAndReadBackByTheNextStart) {
    Settings::setNotation(Settings::Notation::letters);
    Settings::setSoundOn(false);
    Settings::setSoundVolume(35);
    Settings::setMusicOn(false);
    Settings::setMusicVolume(0);
    Settings::setTextSize(Settings::TextSize::large);
    Settings::setConfirmations(false);
    Settings::setDamageNumbersShown(false);
    EXPECT_EQ(store.getString("settings.notation"), "letters");
    EXPECT_EQ(store.getString("settings.sound"), "false");
    EXPECT_EQ(store.getInt("settings.soundVolume"), 35);
    EXPECT_EQ(store.getString("settings.textSize"), "large");
    // The stored member says whether to hide, so turning the numbers off stores true.
    EXPECT_EQ(store.getString("switch"), R"({"showhidedmg":true})");

    const std::string changed = shown();
    // Clears only the values in memory. The load below must then bring back every change from the
    // store.
    Settings::reset();
    ASSERT_EQ(shown(), R"({"notation":"full","sound":true,"soundVolume":80,"music":true,)"
                       R"("musicVolume":80,"textsize":"normal","confirm":true,"damage":false})")
        << "the damage numbers are the store's switch, not a copy";
    Settings::load();
    EXPECT_EQ(shown(), changed);
}

// A value out of range given to a setter moves to the nearest limit: 250 becomes 100 and -4
// becomes 0.
TEST_F(SettingsTest, AVolumeIsKeptFromZeroToAHundred) {
    Settings::setSoundVolume(250);
    EXPECT_EQ(Settings::soundVolume(), 100);
    Settings::setMusicVolume(-4);
    EXPECT_EQ(Settings::musicVolume(), 0);
}

// A stored value the game cannot read.
struct Damaged {
    const char* key;
    std::function<void(PrefsStore&)> put;
    // Checks that the default has replaced the damaged value in the store, in the kind that key
    // normally has.
    std::function<void(PrefsStore&)> expectDefaultStored;
};

std::vector<Damaged> damagedValues() {
    // The helpers return lambdas that copy only the pointers, which stay valid because the texts
    // passed in are literals.
    auto text = [](const char* key, const char* value) {
        return [=](PrefsStore& s) { s.setString(key, value); };
    };
    auto storedText = [](const char* key, const char* value) {
        return [=](PrefsStore& s) { EXPECT_EQ(s.getString(key), value); };
    };
    auto storedInt = [](const char* key, int value) {
        return [=](PrefsStore& s) { EXPECT_EQ(s.getInt(key), value); };
    };
    // Damage comes in two forms: the right kind with an unusable value, such as "roman" or 101,
    // and the wrong kind, such as "50" as text for a volume. A stored 101 is not moved to 100 as
    // in a setter but replaced by the default of 80.
    return {
        {"settings.notation", text("settings.notation", "roman"),
         storedText("settings.notation", "full")},
        {"settings.notation", [](PrefsStore& s) { s.setInt("settings.notation", 2); },
         storedText("settings.notation", "full")},
        {"settings.sound", text("settings.sound", "yes"), storedText("settings.sound", "true")},
        {"settings.soundVolume", [](PrefsStore& s) { s.setInt("settings.soundVolume", 101); },
         storedInt("settings.soundVolume", 80)},
        {"settings.musicVolume", text("settings.musicVolume", "50"),
         storedInt("settings.musicVolume", 80)},
        {"settings.textSize", text("settings.textSize", "huge"),
         storedText("settings.textSize", "normal")},
        {"settings.confirm", [](PrefsStore& s) { s.setFloat("settings.confirm", 0.5f); },
         storedText("settings.confirm", "true")},
    };
}

TEST_F(SettingsTest, ADamagedValueFallsBackToItsDefaultInOneLineAndIsKeptAside) {
    for (const Damaged& c : damagedValues()) {
        SCOPED_TRACE(c.key);
        MemoryPrefsStore fresh;
        PrefsStore::setCurrent(&fresh);
        GameProcessState::reset();
        c.put(fresh);
        // Taken before the load, which overwrites the key with its default.
        const std::string raw = UnreadableValues::rawText(c.key);

        ::testing::internal::CaptureStderr();
        Settings::load();
        const std::string errors = ::testing::internal::GetCapturedStderr();

        EXPECT_EQ(shown(), defaults);
        EXPECT_NE(errors.find(std::string("\"") + c.key + "\""), std::string::npos) << errors;
        // One newline means one report, so the other settings, which are merely absent, are not
        // reported.
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
        EXPECT_EQ(fresh.getString(std::string("unreadable.") + c.key), raw);
        c.expectDefaultStored(fresh);

        // The default in place, the next start reads it without a word.
        ::testing::internal::CaptureStderr();
        Settings::load();
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        PrefsStore::setCurrent(&store);
    }
}

TEST_F(SettingsTest, ObserversHearOfEachChangeOnceUntilTheirHandleIsDisposed) {
    std::vector<Settings::Name> heard;
    Disposable handle =
        Settings::onChange([&heard](Settings::Name name) { heard.push_back(name); });
    // The volume goes from 80 to 10 and is announced. The repeated call changes nothing and stays
    // silent, as does the second damage call.
    Settings::setMusicVolume(10);
    Settings::setMusicVolume(10);
    Settings::setDamageNumbersShown(false);
    Settings::setDamageNumbersShown(false);
    // A load hears of what it changed.
    store.setString("settings.notation", "chinese");
    // Equal to the value already in memory, so the load announces only the notation.
    store.setInt("settings.musicVolume", 10);
    Settings::load();
    EXPECT_EQ(heard, (std::vector<Settings::Name>{Settings::Name::musicVolume,
                                                  Settings::Name::damageNumbers,
                                                  Settings::Name::notation}));
    handle.dispose();
    Settings::setMusicOn(false);
    EXPECT_EQ(heard.size(), 3U);
}

TEST_F(SettingsTest, TheDamageSwitchIsTheBattlesDictionaryWhileABattleHoldsIt) {
    store.setString("switch", R"({"other":true})");
    DataManager data;
    // While mgr is set, the dictionary in memory is the authority: the entry there hides the
    // numbers although the stored text has no such member.
    DataManager::mgr = &data;
    DataManager::switchparamdic.set("other", true);
    DataManager::switchparamdic.set("showhidedmg", true);
    EXPECT_FALSE(Settings::damageNumbersShown());
    Settings::setDamageNumbersShown(true);
    // The fallback of true makes a missing entry fail as well, so the member must really hold
    // false.
    EXPECT_FALSE(DataManager::switchparamdic.get("showhidedmg", true));
    EXPECT_EQ(store.getString("switch"), R"({"other":true,"showhidedmg":false})");
    // The manager is a local object, so the static pointer must not outlive it.
    DataManager::mgr = nullptr;
}

// With no manager set, the change is made in the stored text itself, and members it does not
// concern must survive.
TEST_F(SettingsTest, BeforeABattleTheSwitchIsChangedInTheStoreKeepingItsOtherMembers) {
    store.setString("switch", R"({"other":true})");
    // A switch text without the member means the numbers are shown.
    EXPECT_TRUE(Settings::damageNumbersShown());
    Settings::setDamageNumbersShown(false);
    EXPECT_EQ(store.getString("switch"), R"({"other":true,"showhidedmg":true})");
    EXPECT_FALSE(Settings::damageNumbersShown());
}

}  // namespace
}  // namespace slime
