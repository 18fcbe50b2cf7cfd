/*
 * Holds two key-value stores, one in memory and one in a SQLite file, to the same rules by running
 * each parameterised test on both. Sets and removals change a working copy and mark keys as dirty;
 * flush() hands the dirty keys on and resets the count, which is how the tests see what would be
 * written. A separate test covers the process-wide current store.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "platform/store/MemoryPrefsStore.h"
#include "platform/store/PrefsStore.h"
#include "platform/store/SqlitePrefsStore.h"
#include "support/TempFolder.h"

namespace slime {
namespace {

enum class StoreType { Memory, Sqlite };

// The working-copy rules hold alike for the test store and the file store.
class PrefsStoreRules : public ::testing::TestWithParam<StoreType> {
protected:
    void SetUp() override {
        if (GetParam() == StoreType::Memory) {
            store_ = std::make_unique<MemoryPrefsStore>();
            return;
        }
        std::string error;
        store_ = SqlitePrefsStore::open(folder_.file("prefs.db"), &error);
        // A fatal failure in SetUp() makes the framework skip the test body, which would otherwise
        // use a null store.
        ASSERT_NE(store_, nullptr) << error;
    }

    // Declared before the store so that it is destroyed after it: the database file is no longer
    // in use when the folder object goes.
    TempFolder folder_;
    std::unique_ptr<PrefsStore> store_;
};

TEST_P(PrefsStoreRules, AbsentKeyReadsAsTheCallersDefault) {
    PrefsStore& store = *store_;
    EXPECT_EQ(store.getInt("AdTime"), 0);
    // The default is only returned, not stored: the key is still absent in the checks below.
    EXPECT_EQ(store.getInt("AdTime", 42), 42);
    EXPECT_EQ(store.getFloat("volume"), 0.0f);
    EXPECT_EQ(store.getFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(store.getString("Exp"), "");
    EXPECT_EQ(store.getString("firstgame", "true"), "true");
    EXPECT_FALSE(store.hasKey("Exp"));
    EXPECT_EQ(store.kindOf("Exp"), std::nullopt);
}

TEST_P(PrefsStoreRules, ValueIsReadOnlyAsTheKindItWasStoredWith) {
    PrefsStore& store = *store_;
    store.setInt("i", 7);
    ASSERT_TRUE(store.setFloat("f", 2.5f));
    store.setString("t", "7");

    struct Row {
        const char* key;
        PrefsKind kind;
        int asInt;
        float asFloat;
        const char* asText;
    };
    // The defaults -1, -1.0f and "def" differ from the stored values, so they show that a read was
    // refused. The text "7" is not converted to the integer 7, nor the other way round.
    const Row rows[] = {
        {"i", PrefsKind::Int, 7, -1.0f, "def"},
        {"f", PrefsKind::Float, -1, 2.5f, "def"},
        {"t", PrefsKind::Text, -1, -1.0f, "7"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_TRUE(store.hasKey(row.key));
        EXPECT_EQ(store.kindOf(row.key), row.kind);
        EXPECT_EQ(store.getInt(row.key, -1), row.asInt);
        EXPECT_EQ(store.getFloat(row.key, -1.0f), row.asFloat);
        EXPECT_EQ(store.getString(row.key, "def"), row.asText);
    }
}

TEST_P(PrefsStoreRules, SettingAnotherKindReplacesValueAndKind) {
    PrefsStore& store = *store_;
    store.setInt("coin", 5);
    store.setString("coin", "123456789012");
    EXPECT_EQ(store.kindOf("coin"), PrefsKind::Text);
    // The old integer 5 must not remain readable beside the new text.
    EXPECT_EQ(store.getInt("coin", -1), -1);
    EXPECT_EQ(store.getString("coin"), "123456789012");
}

TEST_P(PrefsStoreRules, FlushTakesEveryChangedKeyOnce) {
    PrefsStore& store = *store_;
    store.setInt("AdTime", 1);
    store.setInt("AdTime", 2);
    store.setString("Exp", "10");
    // Three sets touched two keys, and a key counts once however often it is set.
    EXPECT_EQ(store.dirtyCount(), 2u);
    ASSERT_TRUE(store.flush()) << store.lastError();
    EXPECT_EQ(store.dirtyCount(), 0u);
    EXPECT_EQ(store.lastError(), "");
    EXPECT_EQ(store.getInt("AdTime"), 2);
    store.setInt("AdTime", 3);
    EXPECT_EQ(store.dirtyCount(), 1u);
}

// Every save sets every key; a flush must write only those whose value or kind moved.
TEST_P(PrefsStoreRules, ASetToTheStoredValueAndKindIsNoChange) {
    PrefsStore& store = *store_;
    store.setInt("AdTime", 3);
    store.setFloat("speed", 0.0f);
    store.setString("Exp", "10");
    ASSERT_TRUE(store.flush()) << store.lastError();
    struct Case {
        const char* what;
        std::function<void()> set;
        std::size_t dirty;
    };
    // The cases share one store and run in order, each flushed before the next, so a count belongs
    // to its own case. Negative zero compares equal to zero, so a plain == would miss that change.
    // The new key is set to 0, the same as the default for an absent key, and must still count as
    // a change.
    const std::vector<Case> cases = {
        {"same integer", [&] { store.setInt("AdTime", 3); }, 0},
        {"same text", [&] { store.setString("Exp", "10"); }, 0},
        {"same float", [&] { store.setFloat("speed", 0.0f); }, 0},
        {"other integer", [&] { store.setInt("AdTime", 4); }, 1},
        {"other text", [&] { store.setString("Exp", "11"); }, 1},
        {"negative zero", [&] { store.setFloat("speed", -0.0f); }, 1},
        {"same digits as text", [&] { store.setString("AdTime", "3"); }, 1},
        {"new key", [&] { store.setInt("LunhuiTimes", 0); }, 1},
    };
    for (const Case& c : cases) {
        c.set();
        EXPECT_EQ(store.dirtyCount(), c.dirty) << c.what;
        ASSERT_TRUE(store.flush()) << store.lastError();
    }
    // A changed text replaces the old one in place; a shorter one leaves nothing behind.
    store.setString("Exp", "1");
    // The text before this was "11", so a leftover character would show.
    EXPECT_EQ(store.getString("Exp"), "1");
    // The integer 4 was replaced by the text "3" in the cases above, and it is that text which is
    // read here.
    EXPECT_EQ(store.getString("AdTime"), "3");
}

TEST_P(PrefsStoreRules, NanIsRefusedAndTheOldValueStays) {
    PrefsStore& store = *store_;
    ASSERT_TRUE(store.setFloat("speed", 1.5f));
    ASSERT_TRUE(store.flush());
    EXPECT_FALSE(store.setFloat("speed", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(store.getFloat("speed"), 1.5f);
    // The refused set must not mark the key as dirty, or the flush would write a value that did
    // not change.
    EXPECT_EQ(store.dirtyCount(), 0u);
    EXPECT_TRUE(store.flush());
}

TEST_P(PrefsStoreRules, ARemovedKeyIsAbsentAndItsRemovalIsFlushedOnce) {
    PrefsStore& store = *store_;
    store.setString("RemDatas.1", "{}");
    store.setInt("AdTime", 2);
    ASSERT_TRUE(store.flush()) << store.lastError();
    store.remove("RemDatas.1");
    // Removing a key that does not exist leaves nothing to write, so the count below stays at 1.
    store.remove("never there");
    EXPECT_FALSE(store.hasKey("RemDatas.1"));
    EXPECT_EQ(store.getString("RemDatas.1", "none"), "none");
    EXPECT_EQ(store.dirtyCount(), 1u);
    ASSERT_TRUE(store.flush()) << store.lastError();
    EXPECT_EQ(store.dirtyCount(), 0u);
    EXPECT_EQ(store.keys(), std::vector<std::string>{"AdTime"});
    // Set again after a removal, a key is a change like any other.
    store.remove("AdTime");
    // The value equals the one flushed earlier, yet it still counts: the comparison is with the
    // working copy, from which the key has gone.
    store.setInt("AdTime", 2);
    EXPECT_EQ(store.dirtyCount(), 1u);
    EXPECT_EQ(store.getInt("AdTime"), 2);
}

TEST_P(PrefsStoreRules, KeysAreListedSorted) {
    PrefsStore& store = *store_;
    store.setString("rooms", "[]");
    store.setInt("AdTime", 0);
    store.setString("Exp", "0");
    // Capitals sort before small letters here, and the order does not depend on that of the sets.
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"AdTime", "Exp", "rooms"}));
}

INSTANTIATE_TEST_SUITE_P(BothStores, PrefsStoreRules,
                         ::testing::Values(StoreType::Memory, StoreType::Sqlite),
                         [](const ::testing::TestParamInfo<StoreType>& param) {
                             // Test names may hold only letters, digits and underscores, so the
                             // store type is turned into a plain word, which also shows in the
                             // report which store failed.
                             return param.param == StoreType::Memory ? "Memory" : "Sqlite";
                         });

TEST(PrefsStoreCurrent, InMemoryStoreServesUntilOneIsInstalled) {
    // The reference is kept so that the end of the test can check that the very same object serves
    // again.
    PrefsStore& fallback = PrefsStore::current();
    MemoryPrefsStore installed;
    PrefsStore::setCurrent(&installed);
    PrefsStore::current().setInt("maxlixian", 3);
    EXPECT_EQ(installed.getInt("maxlixian"), 3);
    // A write through current() goes to the installed store alone and is not copied to the one it
    // displaced.
    EXPECT_FALSE(fallback.hasKey("maxlixian"));
    // Must come before the local store goes out of scope, or current() would refer to a destroyed
    // object in later tests.
    PrefsStore::setCurrent(nullptr);
    EXPECT_EQ(&PrefsStore::current(), &fallback);
}

}  // namespace
}  // namespace slime
