/*
 * Checks ShownInputs, which remembers the inputs a label was last written from and skips the
 * rewrite while they stay the same. show() makes the text at once, showLater() only when the label
 * is read, and changed() is the bare comparison. The tests count calls of the text maker in `made`
 * and watch the label's version to tell a skipped write from a repeated one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/check/CacheCheck.h"
#include "platform/ui/Label.h"
#include "platform/ui/ShownInputs.h"

namespace slime {
namespace {

// A label rewritten every frame through show(): the text must be what a rewrite would give,
// and the text is made only when an input moved (the cache check would make it every time).
class ShownInputsTest : public testing::Test {
protected:
    CacheCheck::Forced unchecked{false};
    void show(std::int64_t count, double rate) {
        shown.show(
            label,
            [&] {
                ++made;
                return std::to_string(count) + " @ " + std::to_string(rate);
            },
            count, rate);
    }

    Label label;
    ShownInputs<std::int64_t, double> shown;
    int made = 0;
};

TEST_F(ShownInputsTest, TheTextIsMadeOnlyWhenAnInputMoved) {
    show(3, 0.5);
    const std::uint64_t version = label.version();
    show(3, 0.5);
    show(3, 0.5);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(label.version(), version);
    show(4, 0.5);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(label.text(), "4 @ 0.500000");
    show(4, 0.25);
    EXPECT_EQ(label.text(), "4 @ 0.250000");
}

TEST_F(ShownInputsTest, ALabelSetBySomethingElseIsRewrittenWithTheSameInputs) {
    show(3, 0.5);
    // The inputs stay equal, so only noticing that the label has been changed since can cause the
    // rewrite.
    label.setText("before");
    show(3, 0.5);
    EXPECT_EQ(label.text(), "3 @ 0.500000");
    EXPECT_EQ(made, 2);
}

TEST_F(ShownInputsTest, AnotherLabelWithTheSameInputsIsWrittenToo) {
    show(3, 0.5);
    Label other;
    shown.show(
        other, [] { return std::string("other"); }, std::int64_t{3}, 0.5);
    EXPECT_EQ(other.text(), "other");
}

TEST_F(ShownInputsTest, ALaterTextIsMadeFromTheInputsAsTheyWereWhenRead) {
    std::int64_t count = 3;
    const auto later = [&] {
        // The maker gets the inputs as arguments: `count` is already 5 when it runs, and capturing
        // it would show 5 and not 4.
        shown.showLater(
            label,
            [this](std::int64_t c, double r) {
                ++made;
                return std::to_string(c) + " @ " + std::to_string(r);
            },
            count, 0.5);
    };
    later();
    const std::uint64_t version = label.version();
    later();
    EXPECT_EQ(label.version(), version) << "no input moved";
    count = 4;
    later();
    count = 5;  // moved after it was shown: the next show tells
    // Reading the label makes one text, for the last inputs shown; the one for 3 is never made.
    EXPECT_EQ(made, 0);
    EXPECT_EQ(label.text(), "4 @ 0.500000");
    EXPECT_EQ(made, 1);
}

TEST_F(ShownInputsTest, FloatsCompareByTheirBits) {
    struct Case {
        double first;
        double second;
        bool rewritten;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 0.0 and -0.0 are equal by == but differ in the sign bit. NaN is unequal to itself by == yet
    // keeps its bits, and would otherwise be rewritten at every call.
    for (const Case c : {Case{0.0, -0.0, true}, Case{nan, nan, false}, Case{1.0, 1.0, false},
                         Case{1.0, std::nextafter(1.0, 2.0), true}}) {
        ShownInputs<double> inputs;
        // The first call has nothing to compare with, so it counts as a change even for 0.0.
        EXPECT_TRUE(inputs.changed(c.first));
        EXPECT_EQ(inputs.changed(c.second), c.rewritten) << c.first << " then " << c.second;
    }
}

}  // namespace
}  // namespace slime
