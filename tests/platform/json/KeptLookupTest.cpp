/*
 * Exercises KeptLookup, which remembers the answer for one key, against Dictionary tables that
 * change, get copied or are moved from. The tests first read through the lookup so that it has an
 * answer to keep, then alter or swap the table and read again. A stale answer shows up as the old
 * value.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "platform/json/Dictionary.h"
#include "platform/json/KeptLookup.h"

namespace slime {
namespace {

using Table = Dictionary<std::string, double>;

// Every way a table's content can change must reach a reader that keeps its answer.
TEST(KeptLookupTest, EveryChangeOfTheTableIsSeen) {
    struct Case {
        const char* change;
        std::function<void(Table&)> apply;
        double expected;
    };
    // Each table starts with "a" at 1, so += 5 gives 6, and -1 is the fallback for a key that is
    // gone. For operator[], find and iteration the write goes through a reference or pointer, out
    // of the table's sight, so handing out mutable access must itself count as a change.
    const Case cases[] = {
        {"set", [](Table& t) { t.set("a", 2); }, 2},
        {"operator[]", [](Table& t) { t["a"] += 5; }, 6},
        {"find", [](Table& t) { *t.find("a") = 3; }, 3},
        {"iteration",
         [](Table& t) {
             for (auto& entry : t) entry.second = 4;
         },
         4},
        {"erase", [](Table& t) { t.erase("a"); }, -1},
        {"clear", [](Table& t) { t.clear(); }, -1},
        {"assigned a copy",
         [](Table& t) {
             const Table empty;
             t = empty;
         },
         -1},
        {"moved into",
         [](Table& t) {
             Table other;
             other.set("a", 7);
             t = std::move(other);
         },
         7},
    };
    for (const Case& c : cases) {
        Table table;
        table.set("a", 1);
        KeptLookup<double> kept("a");
        // This read fills the kept answer. Without it the read after the change would be a first
        // lookup and would pass even if changes went unnoticed.
        ASSERT_EQ(kept.get(table, -1), 1) << c.change;
        c.apply(table);
        EXPECT_EQ(kept.get(table, -1), c.expected) << c.change;
    }
}

TEST(KeptLookupTest, AnotherTableOrACopyIsAnsweredForItself) {
    Table table;
    table.set("a", 1);
    KeptLookup<double> kept("a");
    EXPECT_EQ(kept.get(table, 0), 1);
    // A key that is not in the table gives the caller's fallback.
    KeptLookup<double> absent("c");
    EXPECT_EQ(absent.get(table, 9), 9);

    Table other;
    other.set("a", 3);
    // The same lookup object now meets a second table and must not answer with the 1 it kept from
    // the first.
    EXPECT_EQ(kept.get(other, 0), 3);
    // A copy holds the same content under the same stamp; the original moves on alone.
    const Table copy = table;
    EXPECT_EQ(kept.get(copy, 0), 1);
    table.set("a", 5);
    EXPECT_EQ(kept.get(table, 0), 5);
    EXPECT_EQ(kept.get(copy, 0), 1);
}

TEST(KeptLookupTest, AMovedFromTableReadsAsEmpty) {
    Table table;
    table.set("a", 1);
    KeptLookup<double> kept("a");
    // The answer 1 is kept before the move, so the 0 below proves that moving out of a table also
    // invalidates what readers remember.
    ASSERT_EQ(kept.get(table, 0), 1);
    Table taken(std::move(table));
    EXPECT_EQ(kept.get(table, 0), 0);  // NOLINT(bugprone-use-after-move): on purpose
    EXPECT_EQ(kept.get(taken, 0), 1);
    EXPECT_TRUE(table.empty());  // NOLINT(bugprone-use-after-move)
}

}  // namespace
}  // namespace slime
