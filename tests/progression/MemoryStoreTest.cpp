/*
 * Checks how the memories are spread over the store: the older form holds them in one object under
 * "RemDatas", while a save gives each its own key "RemDatas.<place>" and leaves "{}" under the old
 * one. The tests load a store, compare the loaded collection by order and text, save, look at the
 * keys and often start again to see that nothing moved. Places give the order of loading and are
 * not the ids, so a memory keeps its key when others go.
 */
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "MemoryGame.h"
#include "platform/check/CacheCheck.h"
#include "platform/store/PrefsContent.h"
#include "platform/store/SaveText.h"
#include "state/MemoryBonus.h"
#include "support/StoreDump.h"

namespace slime {
namespace {

using MemoryStore = MemoryGame;

// A store as the game wrote it when every memory was in the one object "RemDatas": four
// memories (ids out of order), the third equipped and levelled.
const SaveText::Values& oldLayout() {
    // Static, so the fixture is read once, at the first call, and later tests get the same values.
    static const SaveText::Values values =
        valuesOfDump(std::filesystem::path(SLIME_TEST_FIXTURES) / "memories" / "old-layout.store");
    return values;
}

// The loaded collection as one object of id -> saved text, in the collection's order.
std::string collection() {
    std::string text = "{";
    // as_const makes the loop use the collection's const iterators, so the walk cannot change what
    // it reports on.
    for (const auto& [id, memory] : std::as_const(RemManager::Datas)) {
        // A size above 1 means that something follows the opening brace, so a comma is due. Ids 5
        // and -7 give {"5":...,"-7":...}.
        text += (text.size() > 1 ? ",\"" : "\"") + std::to_string(id) + "\":" + memory->savedText();
    }
    return text + "}";
}

std::vector<std::int32_t> ids() {
    std::vector<std::int32_t> all;
    for (const auto& entry : std::as_const(RemManager::Datas)) all.push_back(entry.first);
    return all;
}

// The memories' keys of the store with their texts.
std::map<std::string, std::string> memoryKeys(const PrefsStore& store) {
    // Sorted as text, where "RemDatas.10" comes before "RemDatas.2", so the tests look keys up by
    // name and do not take their order for the order of places.
    std::map<std::string, std::string> keys;
    for (const std::string& key : store.keys()) {
        // The dot in the prefix leaves out "RemDatas" itself, and texts kept aside begin with
        // "unreadable.".
        if (key.starts_with("RemDatas.")) keys.emplace(key, store.getString(key));
    }
    return keys;
}

TEST_F(MemoryStore, AnOldStoreLoadsAsBeforeAndThenKeepsEachMemoryUnderAKeyOfItsOwn) {
    putValues(store, oldLayout());
    start();
    const std::string saved = std::get<std::string>(oldLayout().at("RemDatas"));
    // Compared before the first save, so this checks the reading of the older form by itself.
    ASSERT_EQ(collection(), saved) << "read as the earlier form wrote it";
    const std::vector<std::int32_t> order = ids();
    const std::int32_t equipped = RemManager::CurEquipId;
    EXPECT_EQ(equipped, std::get<int>(oldLayout().at("EquipId")));
    const auto bonuses = MemoryBonus::equipAdd;

    DataManager::mgr->SaveData();
    EXPECT_EQ(store.getString("RemDatas"), "{}");
    const auto keys = memoryKeys(store);
    ASSERT_EQ(keys.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        // Places count from 1 in the order of the collection, so the memory at index 0 is under
        // "RemDatas.1" whatever its id.
        const std::string text = keys.at("RemDatas." + std::to_string(i + 1));
        EXPECT_TRUE(text.starts_with("{\"" + std::to_string(order[i]) + "\":")) << text;
    }

    start();  // saves and starts again on the same store
    EXPECT_EQ(collection(), saved);
    EXPECT_EQ(ids(), order);
    EXPECT_EQ(RemManager::CurEquipId, equipped);
    EXPECT_EQ(MemoryBonus::equipAdd.size(), bonuses.size());
    for (const auto& [kind, bonus] : bonuses) {
        EXPECT_DOUBLE_EQ(MemoryBonus::equipAdd.get(kind), bonus) << kind;
    }
}

TEST_F(MemoryStore, ASaveWritesOnlyTheKeysOfMemoriesThatChangedOrWent) {
    putValues(store, oldLayout());
    start();
    DataManager::mgr->SaveData();
    const auto before = memoryKeys(store);
    const std::string equippedKey = "RemDatas.3";

    // The experience goes to the equipped memory, the third, so of the four keys just "RemDatas.3"
    // may get a new text.
    manager().AddExp(1000);
    DataManager::mgr->SaveData();
    auto after = memoryKeys(store);
    for (const auto& [key, text] : before) {
        // Checks both directions: the equipped memory's text must differ, and the others must be
        // equal.
        EXPECT_EQ(after.at(key) == text, key != equippedKey) << key;
    }

    // A discarded memory's key goes; a new memory comes last, under a key after every other.
    const std::int32_t second = ids()[1];
    manager().RemoveRem(item(1));
    addMemory({nearKind});
    const std::int32_t added = ids().back();
    DataManager::mgr->SaveData();
    after = memoryKeys(store);
    // The freed place 2 is not filled again: the new memory takes 5, after the four places in use
    // before. One gone and one added leave the number of keys at four.
    EXPECT_EQ(after.count("RemDatas.2"), 0u);
    EXPECT_EQ(after.size(), before.size());
    EXPECT_TRUE(after.at("RemDatas.5").starts_with("{\"" + std::to_string(added) + "\":"));
    EXPECT_EQ(after.at("RemDatas.1"), before.at("RemDatas.1"));

    const std::vector<std::int32_t> order = ids();
    // The gap at place 2 must not disturb the order, and the discarded memory must not return.
    start();
    EXPECT_EQ(ids(), order);
    EXPECT_FALSE(RemManager::Datas.contains(second));
}

TEST_F(MemoryStore, AnExportedStoreCarriesTheMemoriesAndReadsBackTheSame) {
    putValues(store, oldLayout());
    start();
    DataManager::mgr->SaveData();
    // Taken while the game runs, because the collection is compared after the store and the game
    // have both been replaced.
    const std::string saved = collection();
    // read() gives a variant, which holds Values when the text could be read.
    const auto read = SaveText::read(SaveText::write(contentOf(store)));
    ASSERT_TRUE(std::holds_alternative<SaveText::Values>(read));
    game.reset();
    store = MemoryPrefsStore();
    putValues(store, std::get<SaveText::Values>(read));
    start();
    EXPECT_EQ(collection(), saved);
}

struct CraftedKeys {
    const char* what;
    SaveText::Values values;
    std::vector<std::int32_t> loaded;  // ids, in order
    const char* keptAside;             // the key whose text is kept aside, or null
};

// The text of a memory without entries, wrapped in an object under its id as a save stores it.
std::string memoryText(std::int32_t id, const std::string& name) {
    return "{\"" + std::to_string(id) + "\":{\"maxnum\":0,\"name\":\"" + name +
           "\",\"datas\":[],\"bossid\":0}}";
}

TEST_F(MemoryStore, CraftedMemoryKeysLoseNothing) {
    // The expected order is "RemDatas" first, then the places by number, so 9 comes before 10
    // although text order would swap them, then a name such as "x". When an id appears twice, the
    // memory read first stays and the later key is kept aside.
    const CraftedKeys cases[] = {
        {"places read by number",
         {{"RemDatas.10", memoryText(3, "c")}, {"RemDatas.9", memoryText(2, "b")}},
         {2, 3},
         nullptr},
        {"the older form first",
         {{"RemDatas.1", memoryText(2, "b")}, {"RemDatas", memoryText(1, "a")}},
         {1, 2},
         nullptr},
        {"a name that is no place",
         {{"RemDatas.x", memoryText(4, "d")},
          {"RemDatas.07", memoryText(5, "e")},
          {"RemDatas.2", memoryText(2, "b")}},
         {2, 5, 4},
         nullptr},
        {"two memories under one key",
         {{"RemDatas.1",
           "{\"1\":{\"maxnum\":0,\"name\":\"a\",\"datas\":[],\"bossid\":0},"
           "\"2\":{\"maxnum\":0,\"name\":\"b\",\"datas\":[],\"bossid\":0}}"}},
         {1, 2},
         nullptr},
        {"not JSON",
         {{"RemDatas.1", std::string("{oops")}, {"RemDatas.2", memoryText(2, "b")}},
         {2},
         "RemDatas.1"},
        {"stored as a number",
         {{"RemDatas.1", 7}, {"RemDatas.2", memoryText(2, "b")}},
         {2},
         "RemDatas.1"},
        {"an id saved twice",
         {{"RemDatas", memoryText(2, "a")}, {"RemDatas.1", memoryText(2, "b")}},
         {2},
         "RemDatas.1"},
    };
    for (const CraftedKeys& c : cases) {
        SCOPED_TRACE(c.what);
        game.reset();
        store = MemoryPrefsStore();
        putValues(store, c.values);
        // A copy from before start(), as loading and saving change the store.
        const SaveText::Values stored = contentOf(store);
        start();
        EXPECT_EQ(ids(), c.loaded);
        if (c.keptAside != nullptr) {
            const PrefsValue& value = stored.at(c.keptAside);
            const std::string raw = std::holds_alternative<int>(value)
                                        ? std::to_string(std::get<int>(value))
                                        : std::get<std::string>(value);
            EXPECT_EQ(store.getString(std::string("unreadable.") + c.keptAside), raw);
        }
        // The next save leaves each memory alone under a key of its own, in order, and the
        // start after it reads the same.
        DataManager::mgr->SaveData();
        // This also covers keys that must split or move: two memories under one key end up under
        // two, and "RemDatas.x" gets a numbered place.
        EXPECT_EQ(memoryKeys(store).size(), c.loaded.size());
        start();
        EXPECT_EQ(ids(), c.loaded);
    }
}

// The save skips memories whose stamp it wrote; a key changed behind its back is caught.
TEST_F(MemoryStore, UnderTheCacheCheckAMemoryKeyThatMissedAChangeIsCaught) {
    putValues(store, oldLayout());
    start();
    const CacheCheck::Forced on(true);
    DataManager::mgr->SaveData();
    // The memory itself is untouched, so its stamp still matches and an ordinary save would skip
    // it. Only the comparison made under the check finds the different text.
    store.setString("RemDatas.2", memoryText(ids()[1], "x"));
    EXPECT_DEATH(DataManager::mgr->SaveData(), "cache check failed: kept memory keys \"RemDatas\"");
}

}  // namespace
}  // namespace slime
