/*
 * Checks the two signals that tell a reader its kept result is out of date: the shared
 * RecordChanges count and the stamp each RecordWindow carries. Both tests walk a table of writes,
 * applying them one after another to the same objects and comparing the signal before and after.
 * The rows build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "units/RecordField.h"

namespace slime {
namespace {

// A card trusts the count to move with every change of a value it shows, and only then.
TEST(RecordField, EveryChangeAndOnlyAChangeMovesTheCount) {
    RecordField<std::int64_t> count = 5;
    RecordField<const int*> pointer = nullptr;
    const int target = 1;
    struct Write {
        const char* what;
        std::function<void()> apply;
        std::uint64_t moves;
    };
    // The value goes 5, 6, 9, 8. Building a field moves the count by itself, as the last row
    // shows, so the one move of the equal field leaves none for the assignment.
    const std::vector<Write> writes{
        {"the same value", [&] { count = 5; }, 0},
        {"another value", [&] { count = 6; }, 1},
        {"adding nothing", [&] { count += 0; }, 0},
        {"adding", [&] { count += 3; }, 1},
        {"subtracting", [&] { count -= 1; }, 1},
        {"an equal field", [&] { count = RecordField<std::int64_t>(8); }, 1},
        {"another pointer", [&] { pointer = &target; }, 1},
        {"a new field", [] { const RecordField<bool> fresh; }, 1},
    };
    for (const Write& write : writes) {
        // Read anew for each row, because the count is shared and creating the fields above has
        // moved it too.
        const std::uint64_t before = RecordChanges::count();
        write.apply();
        EXPECT_EQ(RecordChanges::count() - before, write.moves) << write.what;
    }
    EXPECT_EQ(count, 8);
    EXPECT_EQ(pointer.operator->(), &target);
}

// A kept save text trusts a window's stamp to move with every write, to never come back, and
// to stay while the window is only read.
TEST(RecordWindow, EveryWriteGivesANewStampAndMovesTheCount) {
    RecordWindow<std::int64_t> window;
    window.push_back(1);
    window.push_back(2);
    RecordWindow<std::int64_t> other;
    struct Write {
        const char* what;
        std::function<void()> apply;
        bool moves;
    };
    // Reading the window {1, 2} gives 1 + 2 + 1 = 4. `other` is empty, so the last two rows put
    // nothing in place of nothing and must still give a new stamp.
    const std::vector<Write> writes{
        {"reading", [&] { EXPECT_EQ(window.front() + window.back() + window[0], 4); }, false},
        {"the same entry", [&] { window.set(1, 2); }, false},
        {"another entry", [&] { window.set(1, 5); }, true},
        {"one more entry", [&] { window.push_back(3); }, true},
        {"a step on", [&] { window.advance(4); }, true},
        {"a copy of another window", [&] { window = other; }, true},
        {"taking another window", [&] { window = RecordWindow<std::int64_t>(other); }, true},
        {"emptied", [&] { window.clear(); }, true},
    };
    // Holds the stamp of `other` as well, so a copy that took over its source's stamp would be
    // found below.
    std::vector<std::uint64_t> seen{window.stamp(), other.stamp()};
    for (const Write& write : writes) {
        const std::uint64_t count = RecordChanges::count();
        const std::uint64_t stamp = window.stamp();
        write.apply();
        EXPECT_EQ(window.stamp() != stamp, write.moves) << write.what;
        EXPECT_EQ(RecordChanges::count() != count, write.moves) << write.what;
        if (write.moves) {
            EXPECT_EQ(std::count(seen.begin(), seen.end(), window.stamp()), 0) << write.what;
            seen.push_back(window.stamp());
        }
    }
    const RecordWindow<std::int64_t> copy(other);
    // Equal contents do not mean equal stamps: a copy-constructed window gets one of its own.
    EXPECT_NE(copy.stamp(), other.stamp());
    EXPECT_EQ(copy, other.values());
}

}  // namespace
}  // namespace slime
