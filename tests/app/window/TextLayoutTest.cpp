/*
 * Tests line breaking and line placement without a font. Markup is parsed into runs at a base size
 * of 10, TextLayout lays the runs out with EvenMetrics, and the tests compare the resulting lines,
 * pieces and sizes. As each character is as wide as its font size, every expected number can be
 * worked out by hand.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "CaseName.h"
#include "platform/text/Utf8.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextLayout.h"

namespace slime::test {
namespace {

// Every character is one font size wide; lines are 1.25 sizes high.
class EvenMetrics : public TextMetrics {
public:
    float width(std::string_view utf8, const TextStyle& style) override {
        float characters = 0;
        // `nextCodePoint` moves `at` past the character it reads, so the loop has no step of its
        // own. Counting code points rather than bytes makes a three-byte Chinese character as wide
        // as a Latin letter.
        for (std::size_t at = 0; at < utf8.size();) {
            nextCodePoint(utf8, at);
            ++characters;
        }
        return characters * static_cast<float>(style.pixelSize);
    }
    float lineHeight(const TextStyle& style) override {
        return 1.25f * static_cast<float>(style.pixelSize);
    }
    float ascent(const TextStyle& style) override { return static_cast<float>(style.pixelSize); }
};

// The lines of a laid-out text joined by '|'.
std::string linesOf(const std::string& markup, float maxWidth) {
    EvenMetrics metrics;
    const TextBlock block =
        TextLayout::lay(RichText::parse(markup, 10, {}).runs(), 1, maxWidth, metrics);
    std::string out;
    for (const TextLine& line : block.lines) {
        // The address test also puts a bar after an empty first line, when `out` is still empty:
        // the lines "" and "a" give "|a".
        if (!out.empty() || &line != &block.lines.front()) {
            out += '|';
        }
        for (const TextPiece& piece : line.pieces) {
            out += piece.text;
        }
    }
    return out;
}

struct WrapCase {
    const char* name;
    const char* markup;
    float maxWidth;  // characters are 10 wide
    const char* lines;
};

void PrintTo(const WrapCase& c, std::ostream* out) {
    *out << '\'' << c.markup << "' in " << c.maxWidth;
}

class TextWrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextWrapTest, BreaksWhereTheTextAllows) {
    EXPECT_EQ(linesOf(GetParam().markup, GetParam().maxWidth), GetParam().lines);
}

// At width 20 "你好" would fit, but "，" may not start a line, so 好 moves down with it: "你|好，". At
// width 30 "得到（" would fit, but an opening bracket may not end a line, so it goes down to 金; 币
// then follows to stay with "）". Spaces at a wrap are dropped, while those that open the text are
// kept. Width 0 turns wrapping off, yet a newline still breaks.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextWrapTest,
    ::testing::Values(
        WrapCase{"ChineseBreaksAnywhere", "史莱姆大战", 30, "史莱姆|大战"},
        WrapCase{"LatinBreaksAtSpacesDroppingThem", "hello world again", 110, "hello world|again"},
        WrapCase{"AWordWiderThanTheLineBreaksAtCharacters", "abcdefghij", 40, "abcd|efgh|ij"},
        WrapCase{"NoLineStartsWithClosingPunctuation", "你好，世界。", 20, "你|好，|世|界。"},
        WrapCase{"OpeningPunctuationStaysWithWhatFollows", "得到（金币）", 30, "得到|（金|币）"},
        WrapCase{"OneWordAcrossTwoStyles", "<b>He</b>llo world", 60, "Hello|world"},
        WrapCase{"ALatinWordInsideChinese", "攻击boss获得经验", 60, "攻击boss|获得经验"},
        WrapCase{"ExplicitBreaksAlwaysBreak", "one\ntwo", 0, "one|two"},
        WrapCase{"NoWidthNoWrapping", "one two three", 0, "one two three"},
        WrapCase{"AFinalBreakLeavesAnEmptyLine", "a\n", 100, "a|"},
        WrapCase{"LeadingSpacesOfALineKept", "  indented", 100, "  indented"}),
    CaseName());

// `splitWord` is set only when a word is wider than the line. "1,000,000" is 90 wide against 50,
// and its commas offer no break, so it counts as split. Width 0 never splits, since nothing wraps.
TEST(TextLayoutTest, TellsWhetherAWordHadToBreakInside) {
    struct Case {
        const char* markup;
        float maxWidth;
        bool split;
    };
    const Case cases[] = {
        {"abcdefghij", 40, true},          {"1,000,000", 50, true},
        {"史莱姆大战", 30, false},  // Chinese may break before any character
        {"hello world again", 110, false}, {"abcdefghij", 0, false},
    };
    EvenMetrics metrics;
    for (const Case& c : cases) {
        const TextBlock block =
            TextLayout::lay(RichText::parse(c.markup, 10, {}).runs(), 1, c.maxWidth, metrics);
        EXPECT_EQ(block.splitWord, c.split) << c.markup << " in " << c.maxWidth;
    }
}

// The scale multiplies both sizes: 10 becomes 20 and 20 becomes 40. The first line is 40 * 1.25 =
// 50 high, the second 20 * 1.25 = 25, which makes 75 in all. The width is that of the wider line,
// and the space before BIG counts: 120 + 120 = 240.
TEST(TextLayoutTest, LinesTakeTheHeightOfTheirLargestTextAndStackDown) {
    EvenMetrics metrics;
    const auto runs = RichText::parse("small <size=20>BIG</size>\nsmall", 10, {}).runs();
    const TextBlock block = TextLayout::lay(runs, 2, 0, metrics);
    ASSERT_EQ(block.lines.size(), 2u);
    EXPECT_FLOAT_EQ(block.lines[0].height, 50);  // size 20 at scale 2, 1.25 high
    EXPECT_FLOAT_EQ(block.lines[0].ascent, 40);
    EXPECT_FLOAT_EQ(block.lines[1].y, 50);
    EXPECT_FLOAT_EQ(block.height, 75);
    EXPECT_FLOAT_EQ(block.width, 6 * 20 + 3 * 40);
}

TEST(TextLayoutTest, PiecesKeepTheirRunAndSitSideBySide) {
    EvenMetrics metrics;
    const auto runs = RichText::parse("金币<color=red>100</color>枚", 10, {}).runs();
    const TextBlock block = TextLayout::lay(runs, 1, 0, metrics);
    ASSERT_EQ(block.lines.size(), 1u);
    const auto& pieces = block.lines[0].pieces;
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[1].text, "100");
    // `run` is an index into the list given to `lay`, so the caller must keep that list to look up
    // a piece's style.
    EXPECT_EQ(runs[pieces[1].run].color, (Color{255, 0, 0, 255}));
    EXPECT_FLOAT_EQ(pieces[1].x, 20);
    // Two characters before "100" put it at 20, and its own three put the next piece at 50.
    EXPECT_FLOAT_EQ(pieces[2].x, 50);
}

TEST(TextLayoutTest, NoTextLaysOutAsNothing) {
    EvenMetrics metrics;
    const TextBlock block = TextLayout::lay({}, 1, 100, metrics);
    EXPECT_TRUE(block.lines.empty());
    EXPECT_EQ(block.height, 0);
}

}  // namespace
}  // namespace slime::test
