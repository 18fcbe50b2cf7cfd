#include <gtest/gtest.h>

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
        const std::uint64_t before = RecordChanges::count();
        write.apply();
        EXPECT_EQ(RecordChanges::count() - before, write.moves) << write.what;
    }
    EXPECT_EQ(count, 8);
    EXPECT_EQ(pointer.operator->(), &target);
}

}  // namespace
}  // namespace slime
