/*
 * Writes four amounts into a preference store, starts the game headless on that store and compares
 * the top panel's labels with the grouped form of each amount. The `ui` command is the first one
 * sent, with no `advance` before it, so nothing but start-up can have filled the labels.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/json/JsonReader.h"
#include "platform/store/SqlitePrefsStore.h"
#include "support/SlimeRun.h"
#include "support/TempFolder.h"

namespace slime {
namespace {

// The bar is read before any frame has run: it must already show the saved amounts, not the
// placeholders the labels are built with.
TEST(ScenarioCurrencyBar, ShowsTheSavedAmountsBeforeTheFirstFrame) {
    struct Case {
        const char* key;
        const char* saved;
        // The saved digits with a comma after each group of three, counted from the right.
        const char* shown;
    };
    const Case cases[] = {
        {"coin", "1234567", "1,234,567"},
        {"Exp", "98765432109876543210", "98,765,432,109,876,543,210"},
        {"dna", "42", "42"},
        {"jiyi", "7000", "7,000"},
    };
    TempFolder folder;
    const std::string storePath = folder.file("prefs.db");
    {
        std::string error;
        auto store = SqlitePrefsStore::open(storePath, &error);
        ASSERT_NE(store, nullptr) << error;
        // Marks the game as already started. Without it the first-start gift would apply to dna
        // and jiyi.
        store->setInt("firstgameAAA", 1);
        for (const Case& c : cases) store->setString(c.key, c.saved);
        ASSERT_TRUE(store->flush());
    }
    const DriverRun run = runSlime(headlessOn(storePath), "ui Canvas/TopPanel\nquit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto answer = parseJson(run.out.substr(0, run.out.find('\n')));
    ASSERT_TRUE(answer && answer->find("nodes") != nullptr) << run.out;
    for (const Case& c : cases) {
        const std::string path = std::string("Canvas/TopPanel/") + c.key + "/Value";
        // Stays in place when no node has the path, so a missing label fails differently from a
        // wrong amount.
        std::string shown = "<absent>";
        for (const JsonValue& node : answer->find("nodes")->items()) {
            if (*node.find("path")->asString() == path) shown = *node.find("text")->asString();
        }
        EXPECT_EQ(shown, c.shown) << c.key;
    }
}

}  // namespace
}  // namespace slime
