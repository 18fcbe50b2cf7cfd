/*
 * Checks how markup becomes a flat list of styled runs, and how it reads as plain text. parse()
 * takes the markup with a base size and colour; tags change the style from there on, and each
 * stretch of one style becomes one TextRun, with line breaks as runs of their own. A table
 * compared run by run holds the bulk of the cases; separate tests cover plain text, another base
 * style and escaping.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/RichText.h"

namespace slime {
namespace {

constexpr Color white{255, 255, 255, 255};
constexpr Color red{255, 0, 0, 255};
constexpr Color black{0, 0, 0, 255};

// The defaults match the size 20 and white that the table test passes to parse(), so a case spells
// out only what its tags change.
TextRun run(std::string text, float size = 20, bool bold = false, bool italic = false,
            Color color = white) {
    return TextRun{std::move(text), size, bold, italic, color, false};
}

// A break has no text but keeps the size in force where it stands, as in the case with size 30.
TextRun lineBreak(float size = 20) { return TextRun{{}, size, false, false, white, true}; }

struct Case {
    const char* markup;
    std::vector<TextRun> runs;
};

class RichTextCases : public testing::TestWithParam<Case> {};

TEST_P(RichTextCases, ParsesIntoStyledRuns) {
    const Case& c = GetParam();
    EXPECT_EQ(RichText::parse(c.markup, 20, white).runs(), c.runs) << c.markup;
}

// Neighbouring text of equal style joins into one run, so an empty bold pair between a and b gives
// just "ab". A tag left open holds to the end, "\r\n" is one break, and a colour of six hex digits
// gets alpha 255 while eight bring their own, 80 being 128.
const Case cases[] = {
    Case{"", {}},
    Case{"plain 文本", {run("plain 文本")}},
    Case{"<b>bold</b> after", {run("bold", 20, true), run(" after")}},
    Case{"<i>it</i>", {run("it", 20, false, true)}},
    Case{"<size=24>big</size>", {run("big", 24)}},
    Case{"<size=\"30\">q</size>", {run("q", 30)}},
    Case{"<size=12.5>x", {run("x", 12.5f)}},
    Case{"<color=red>r</color>", {run("r", 20, false, false, red)}},
    Case{"<color=Black>k", {run("k", 20, false, false, black)}},
    Case{"<color=#102030>h", {run("h", 20, false, false, Color{16, 32, 48, 255})}},
    Case{"<color=#A0b0C080>h", {run("h", 20, false, false, Color{160, 176, 192, 128})}},
    Case{"<size=24><b>a<i>b</i></b>c</size>d",
         {run("a", 24, true), run("b", 24, true, true), run("c", 24), run("d")}},
    Case{"<color=red>a<color=black>b</color>c</color>",
         {run("a", 20, false, false, red), run("b", 20, false, false, black),
          run("c", 20, false, false, red)}},
    // Crossed closings close the latest tag of their own kind.
    Case{"<b><i>x</b>y</i>z", {run("x", 20, true, true), run("y", 20, false, true), run("z")}},
    Case{"a\nb", {run("a"), lineBreak(), run("b")}},
    Case{"a\r\n\nb", {run("a"), lineBreak(), lineBreak(), run("b")}},
    Case{"<size=30>a\nb", {run("a", 30), lineBreak(30), run("b", 30)}},
    Case{"a<b></b>b", {run("ab")}},
    // Closing what was never opened: dropped.
    Case{"</b>x</color></size></i>", {run("x")}},
    // Malformed or unknown: shown as written.
    Case{"<u>x</u>", {run("<u>x</u>")}},
    Case{"<B>x", {run("<B>x")}},
    Case{"<b", {run("<b")}},
    Case{"a < b > c", {run("a < b > c")}},
    Case{"<<b>x", {run("<", 20), run("x", 20, true)}},
    Case{"<b=1>x", {run("<b=1>x")}},
    Case{"<size>x", {run("<size>x")}},
    Case{"<size=>x", {run("<size=>x")}},
    Case{"<size=abc>x", {run("<size=abc>x")}},
    Case{"<size=24px>x", {run("<size=24px>x")}},
    Case{"<size=0>x", {run("<size=0>x")}},
    Case{"<size=-5>x", {run("<size=-5>x")}},
    Case{"<size=1e30>x", {run("<size=1e30>x")}},
    Case{"<size=nan>x", {run("<size=nan>x")}},
    Case{"<color=reddish>x", {run("<color=reddish>x")}},
    Case{"<color=#12345>x", {run("<color=#12345>x")}},
    Case{"<color=#12345g>x", {run("<color=#12345g>x")}},
    Case{"<color=>x", {run("<color=>x")}},
    Case{"</size=3>x", {run("</size=3>x")}},
    Case{"<b\n>x", {run("<b"), lineBreak(), run(">x")}},
};

INSTANTIATE_TEST_SUITE_P(Tags, RichTextCases, testing::ValuesIn(cases));

TEST(RichText, PlainTextDropsTagsAndKeepsBreaksAndLiterals) {
    auto text =
        RichText::parse("<size=24><b>史莱姆    lv1</b></size>\n<b>攻击能力</b>  10 <u>", 20, white);
    EXPECT_EQ(text.plainText(), "史莱姆    lv1\n攻击能力  10 <u>");
}

TEST(RichText, BaseStyleAppliesOutsideTags) {
    auto text = RichText::parse("a<size=40>b</size>", 18, red);
    // Stops the test here if the count is wrong, since the lines below index both runs.
    ASSERT_EQ(text.runs().size(), 2u);
    EXPECT_EQ(text.runs()[0], run("a", 18, false, false, red));
    EXPECT_EQ(text.runs()[1], run("b", 40, false, false, red));
}

TEST(RichText, EscapedTextShowsAsWrittenInTheBaseStyle) {
    for (const char* text : {"plain 文本", "<color=red><size=200>x</size></color>", "<b>", "a<b",
                             "<lt>", "<<lt>>", "<", "x>y</i>"}) {
        // The bold pair shows that the escaped text leaves the tags around it alone: a lone
        // bracket at its end must not swallow the closing tag. Expecting a single run also means
        // that the escaped pieces are joined again.
        const auto parsed = RichText::parse("<b>" + RichText::escape(text) + "</b>", 20, white);
        EXPECT_EQ(parsed.runs(), std::vector<TextRun>{run(text, 20, true)}) << text;
    }
}

}  // namespace
}  // namespace slime
