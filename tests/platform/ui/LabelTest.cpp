/*
 * Checks that a Label keeps its text, its parsed runs and its version in step. The version is what
 * a renderer compares to learn that it must lay the text out again, so the tests read it before a
 * change and expect it to grow, or to stay when nothing changed. Texts can also be given as a
 * function that runs on the first read. Notation and text size are process-wide settings, which
 * the tests using them put back at their end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/numbers/BigInteger.h"
#include "platform/text/NumberNotation.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextSize.h"

namespace slime {
namespace {

TEST(Label, SetTextParsesAtOnceAndBumpsTheVersion) {
    GameObject object("label");
    auto& label = object.addComponent<Label>("old", 20);
    auto before = label.version();

    label.setText("<b>攻击能力</b>  10");

    EXPECT_GT(label.version(), before);
    EXPECT_EQ(label.plainText(), "攻击能力  10");
    // One run is the bold part and the other the plain "  10"; text() still returns the source
    // with its tags.
    ASSERT_EQ(label.runs().size(), 2u);
    EXPECT_TRUE(label.runs()[0].bold);
    EXPECT_EQ(label.text(), "<b>攻击能力</b>  10");
}

TEST(Label, ShowTextLaysOutOnlyAChangedText) {
    GameObject object("label");
    auto& label = object.addComponent<Label>("lv1", 20);
    const auto before = label.version();

    label.showText("lv1");
    EXPECT_EQ(label.version(), before);

    label.showText("lv2");
    EXPECT_GT(label.version(), before);
    EXPECT_EQ(label.plainText(), "lv2");
}

TEST(Label, ATextSetLaterIsMadeOncePerReadWithTheValuesItWasGiven) {
    GameObject object("life");
    auto& label = object.addComponent<Label>("old", 20);
    int made = 0;
    for (int life = 10; life > 7; --life) {
        const auto before = label.version();
        // The life is captured by value, so a text made later still shows the number of its own
        // round. The loop ends after 8, and the functions for 10 and 9 are replaced without ever
        // running.
        label.setTextLater([&made, life] {
            ++made;
            return std::to_string(life);
        });
        EXPECT_GT(label.version(), before) << "a renderer must see the change";
    }
    EXPECT_EQ(made, 0) << "nothing read yet";
    EXPECT_EQ(label.plainText(), "8");
    EXPECT_EQ(label.text(), "8");
    // Two reads, through plainText and text, share one call of the function.
    EXPECT_EQ(made, 1);

    label.setTextLater([] { return std::string("dropped"); });
    label.setText("set");
    EXPECT_EQ(label.text(), "set") << "a later set wins over a text not yet made";

    label.setTextLater([] { return std::string("same"); });
    label.showText("same");
    // Taken after the first showText, so that only the repeated call is measured.
    const auto version = label.version();
    label.showText("same");
    EXPECT_EQ(label.version(), version) << "showText compares with the made text";
}

TEST(Label, ATextSetLaterComesOutInTheNotationOfItsSetting) {
    GameObject object("life");
    auto& label = object.addComponent<Label>();
    const BigInteger life = BigInteger::parse("123456789").value();
    const auto lifeText = [life] { return formatText("{0:N0}", {life}); };
    label.setTextLater(lifeText);
    setNotation(Notation::scientific);
    // The notation in force at setTextLater counts, not the one at the read; setting the same
    // function again under scientific gives 1.235e8.
    EXPECT_EQ(label.text(), "123,456,789") << "as setText would have written it";
    label.setTextLater(lifeText);
    EXPECT_EQ(label.text(), "1.235e8");
    // There is no fixture here to restore the notation, so the test does it itself.
    setNotation(Notation::full);
    EXPECT_EQ(notation(), Notation::full);
}

TEST(Label, BaseStyleChangesReachTheRunsAtOnce) {
    GameObject object("label");
    auto& label = object.addComponent<Label>("a<size=50>b</size>", 34);

    label.setFontSize(36);
    label.setColor(Color{1, 2, 3, 255});

    EXPECT_EQ(label.runs()[0].size, 36);
    EXPECT_EQ(label.runs()[0].color, (Color{1, 2, 3, 255}));
    EXPECT_EQ(label.runs()[1].size, 50) << "a size tag still wins inside it";
}

TEST(Label, RefusesUnusableFontSizes) {
    GameObject object("label");
    auto& label = object.addComponent<Label>("x", 34);
    // NaN needs its own case: comparisons such as size <= 0 or size > limit are false for it, so a
    // plain range check can let it through.
    for (float size : {0.0f, -3.0f, 100000.0f, std::nanf("")}) label.setFontSize(size);
    EXPECT_EQ(label.fontSize(), 34);
    EXPECT_EQ(label.runs()[0].size, 34);
}

TEST(Label, RelayoutIsSeenByRenderersThroughTheVersion) {
    GameObject object("label");
    auto& label = object.addComponent<Label>("x");
    auto before = label.version();
    // The text stays the same here, so the version has to move for the relayout alone.
    label.relayout();
    EXPECT_GT(label.version(), before);
}

// Each text size raises the runs below its smallest size, the base size and size tags alike.
TEST(Label, EachTextSizeRaisesTheRunsBelowItsSmallest) {
    Label label("a<size=20>b</size><size=60>c</size><size=36>d</size>", 28);
    const auto sizes = [&] {
        std::vector<float> out;
        for (const TextRun& run : label.runs()) out.push_back(run.size);
        return out;
    };
    // The smallest size here is 32, so 28 and 20 are raised to it while 60 and 36 stay. At large
    // it is 40, which raises the 36 as well.
    EXPECT_EQ(sizes(), (std::vector<float>{32, 32, 60, 36}));
    const std::uint64_t before = label.version();

    setTextSize(TextSize::large);
    EXPECT_EQ(sizes(), (std::vector<float>{40, 40, 60, 40}));
    EXPECT_GT(label.version(), before);
    // The raise reaches the runs but not the stored base size, which is why going back to normal
    // gives the first sizes again.
    EXPECT_EQ(label.fontSize(), 28);

    setTextSize(TextSize::normal);
    EXPECT_EQ(sizes(), (std::vector<float>{32, 32, 60, 36}));
}

}  // namespace
}  // namespace slime
